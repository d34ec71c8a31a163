#pragma once

#include "engine/input/InputCodes.h"
#include "engine/input/InputState.h"

#include <optional>

namespace gridhold::engine {

class InputSource;

// The input of the current frame, as components read it. The engine asks its source for a new
// state at the start of every frame; without a source nothing is pressed and the screen is the
// reference canvas.
class Input {
public:
    void SetSource(InputSource* source) { _source = source; }
    InputSource* GetSource() const { return _source; }

    // Engine entry point, once per frame before anything reads input.
    void BeginFrame();

    int GetTouchCount() const { return static_cast<int>(_state.Touches.size()); }
    const Touch& GetTouch(int index) const { return _state.Touches[static_cast<std::size_t>(index)]; }

    Vector2 GetMousePosition() const { return _state.MousePosition; }
    bool GetMouseButton(MouseButton button) const { return _state.MouseHeld.test(Index(button)); }
    bool GetMouseButtonDown(MouseButton button) const { return _state.MousePressed.test(Index(button)); }
    bool GetMouseButtonUp(MouseButton button) const { return _state.MouseReleased.test(Index(button)); }
    float GetWheelDelta() const { return _state.WheelDelta; }

    bool GetKey(Key key) const { return _state.KeysHeld.test(Index(key)); }
    bool GetKeyDown(Key key) const { return _state.KeysPressed.test(Index(key)); }
    bool GetKeyUp(Key key) const { return _state.KeysReleased.test(Index(key)); }

    const ScreenMetrics& GetScreen() const { return _state.Screen; }

    // With multi-touch off only the first finger put down is seen until it is lifted; the
    // others are ignored for their whole life, even after the first one goes.
    bool IsMultiTouchEnabled() const { return _multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled);

    const InputState& GetState() const { return _state; }

private:
    template <typename Code>
    static constexpr std::size_t Index(Code code) { return static_cast<std::size_t>(code); }
    void KeepPrimaryTouchOnly();

    InputSource* _source = nullptr;
    InputState _state;
    bool _multiTouchEnabled = true;
    std::optional<int> _primaryTouchId;
    // Fingers that went down while another was primary: ignored until they are lifted.
    std::vector<int> _ignoredTouchIds;
};

} // namespace gridhold::engine
