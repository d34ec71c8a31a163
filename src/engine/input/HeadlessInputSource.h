#pragma once

#include "engine/core/Vector.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/ScreenMetrics.h"

#include <vector>

namespace gridhold::engine {

// An input source fed by code: tests, bots and replays press, move and lift fingers, buttons
// and keys between frames, and the next frame sees them with the phases a device would report.
// A press and a release between the same two frames are both seen: the press in the next frame,
// the release in the one after (touches) or in the same frame (buttons and keys, which report
// went-down and went-up separately).
class HeadlessInputSource final : public InputSource {
public:
    void SetScreen(const ScreenMetrics& screen) { _next.Screen = screen; }
    const ScreenMetrics& GetScreen() const { return _next.Screen; }

    // A finger that is already down just moves.
    void TouchDown(int id, Vector2 position);
    // Ignored for a finger that is not down.
    void TouchMove(int id, Vector2 position);
    void TouchUp(int id);
    void TouchCancel(int id);
    int GetTouchCount() const { return static_cast<int>(_touches.size()); }

    void MouseMove(Vector2 position) { _next.MousePosition = position; }
    void MouseDown(MouseButton button);
    void MouseUp(MouseButton button);
    void Wheel(float steps) { _next.WheelDelta += steps; }

    void KeyDown(Key key);
    void KeyUp(Key key);

    void ReadFrame(InputState& state) override;

private:
    struct TrackedTouch {
        Touch Current;
        bool Began = true;
        bool Moved = false;
        // Lifted (or cancelled) since the last frame; reported once, then forgotten.
        bool Lifted = false;
        bool Cancelled = false;
    };

    TrackedTouch* FindTouch(int id);

    std::vector<TrackedTouch> _touches;
    // What the next frame reports besides the touches; its went-down, went-up and wheel parts
    // start over after every frame.
    InputState _next;
};

} // namespace gridhold::engine
