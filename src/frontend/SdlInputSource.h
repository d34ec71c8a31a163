#pragma once

#include "engine/input/HeadlessInputSource.h"
#include "engine/input/InputSource.h"
#include "frontend/Letterbox.h"

#include <SDL2/SDL_events.h>

#include <bitset>
#include <map>
#include <optional>

namespace gridhold::frontend {

// The engine's input from SDL events. Positions become screen pixels of the letterboxed picture
// (origin lower-left, y up). Every physical contact is counted once: SDL's mouse events made up
// from a finger are dropped (the finger is already a touch), and so are its touch events made
// up from the mouse. With the mouse acting as a touch, holding the left button is one more
// finger, so a desktop player can drag the map like a phone player.
class SdlInputSource final : public engine::InputSource {
public:
    // The touch id of the mouse when it acts as a finger; real fingers get ids from 1 up.
    static constexpr int MouseTouchId = 0;

    void SetLetterbox(const Letterbox& letterbox);
    const Letterbox& GetLetterbox() const { return _letterbox; }
    void SetMouseActsAsTouch(bool enabled) { _mouseActsAsTouch = enabled; }

    // Takes the events SDL delivered since the last frame, in order.
    void HandleEvent(const SDL_Event& event);
    // Lifts every finger, button and key (the window lost focus: their releases will not come).
    void ReleaseAll();

    void ReadFrame(engine::InputState& state) override;

    static std::optional<engine::Key> KeyFromScancode(SDL_Scancode scancode);

private:
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void HandleMouseButton(const SDL_MouseButtonEvent& button, bool down);
    void HandleMouseMotion(const SDL_MouseMotionEvent& motion);
    void HandleKey(const SDL_KeyboardEvent& key, bool down);

    engine::HeadlessInputSource _events;
    Letterbox _letterbox;
    std::map<SDL_FingerID, int> _fingerIds;
    std::bitset<engine::MouseButtonCount> _buttonsHeld;
    std::bitset<engine::KeyCount> _keysHeld;
    int _nextFingerId = MouseTouchId + 1;
    bool _mouseActsAsTouch = true;
    bool _mouseTouchDown = false;
};

} // namespace gridhold::frontend
