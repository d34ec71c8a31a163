/*
 * Turns SDL events into the engine's touches, mouse, wheel and keys. HandleEvent sorts each event
 * to a handler, which drops duplicates, converts the position through the letterbox and passes the
 * result to _events; ReadFrame then fills the engine's state from there. The handlers also
 * remember which fingers, buttons and keys are down, so that ReleaseAll can end just those. The
 * letterbox must be set before events arrive for positions to fit the picture.
 */
#include "frontend/SdlInputSource.h"

#include <SDL2/SDL_touch.h>

#include <array>
#include <utility>

namespace gridhold::frontend {
namespace {

using engine::Key;

// Keys outside the consecutive runs that KeyFromScancode handles by arithmetic. Two scancodes may
// share a key: the Android back button, SDL_SCANCODE_AC_BACK, acts as Escape.
constexpr std::array<std::pair<SDL_Scancode, Key>, 13> OtherKeys {{
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Digit0},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
}};

// Side buttons and others without an engine counterpart give nullopt, and the caller ignores them.
std::optional<engine::MouseButton> ButtonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return engine::MouseButton::Left;
    case SDL_BUTTON_RIGHT: return engine::MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return engine::MouseButton::Middle;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<Key> SdlInputSource::KeyFromScancode(SDL_Scancode scancode)
{
    // Scancodes name places on the keyboard, so W, A, S and D pan the same way on every layout.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // Relies on the engine's letters being numbered consecutively as SDL's are: D lies 3 after
        // A in both. The digits below need the same from Digit1 to Digit9.
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    }
    // SDL orders the digit row and the keypad 1..9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    }
    // The keypad gives the same keys as the digit row, so keypad 3 is Digit1 plus 2.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_KP_1));
    }
    for (const auto& [code, key] : OtherKeys) {
        if (code == scancode) {
            return key;
        }
    }
    return std::nullopt;
}

void SdlInputSource::SetLetterbox(const Letterbox& letterbox)
{
    _letterbox = letterbox;
    // Positions sent to _events are in this letterbox's screen pixels, so both must change
    // together.
    _events.SetScreen(letterbox.Screen());
}

void SdlInputSource::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, event.type);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        HandleMouseMotion(event.motion);
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            const float steps = event.wheel.preciseY;
            // A flipped wheel reports the opposite sign, so -1 becomes 1 and the engine sees one
            // direction for both settings.
            _events.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key, event.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

void SdlInputSource::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type)
{
    // The mouse is already counted as the mouse (and as its own touch when it acts as one).
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const engine::Vector2 position = _letterbox.FingerToScreen({finger.x, finger.y});
    if (type == SDL_FINGERDOWN) {
        // SDL's finger ids are replaced by small ones counted up from _nextFingerId. A second down
        // for a finger still in the map keeps its id and uses up no new one.
        const auto [entry, added] = _fingerIds.try_emplace(finger.fingerId, _nextFingerId);
        if (added) {
            ++_nextFingerId;
        }
        _events.TouchDown(entry->second, position);
        return;
    }
    const auto found = _fingerIds.find(finger.fingerId);
    // A finger unknown here, such as one still on the glass after ReleaseAll, is ignored until it
    // goes down again.
    if (found == _fingerIds.end()) {
        return;
    }
    if (type == SDL_FINGERMOTION) {
        _events.TouchMove(found->second, position);
    } else {
        // TouchUp takes no position, so the place of lifting is sent as a move first.
        _events.TouchMove(found->second, position);
        _events.TouchUp(found->second);
        _fingerIds.erase(found);
    }
}

void SdlInputSource::HandleMouseButton(const SDL_MouseButtonEvent& button, bool down)
{
    // A finger on a touch screen: already a touch.
    if (button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const std::optional<engine::MouseButton> mapped = ButtonFromSdl(button.button);
    if (!mapped) {
        return;
    }
    const engine::Vector2 position = _letterbox.WindowToScreen({static_cast<float>(button.x), static_cast<float>(button.y)});
    // The move comes before the press or release, so that the button acts where the pointer is
    // now, even if no motion event came before.
    _events.MouseMove(position);
    _buttonsHeld.set(static_cast<std::size_t>(*mapped), down);
    if (down) {
        _events.MouseDown(*mapped);
    } else {
        _events.MouseUp(*mapped);
    }
    // From here on only the left button counts, as the extra finger. _mouseTouchDown keeps a
    // second press from starting another touch and a release from ending one that never began.
    if (!_mouseActsAsTouch || *mapped != engine::MouseButton::Left) {
        return;
    }
    if (down && !_mouseTouchDown) {
        _events.TouchDown(MouseTouchId, position);
        _mouseTouchDown = true;
    } else if (!down && _mouseTouchDown) {
        _events.TouchMove(MouseTouchId, position);
        _events.TouchUp(MouseTouchId);
        _mouseTouchDown = false;
    }
}

void SdlInputSource::HandleMouseMotion(const SDL_MouseMotionEvent& motion)
{
    if (motion.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const engine::Vector2 position = _letterbox.WindowToScreen({static_cast<float>(motion.x), static_cast<float>(motion.y)});
    _events.MouseMove(position);
    // Without a held touch the pointer only hovers, which a finger cannot do, so no touch moves.
    if (_mouseTouchDown) {
        _events.TouchMove(MouseTouchId, position);
    }
}

void SdlInputSource::HandleKey(const SDL_KeyboardEvent& key, bool down)
{
    // Held keys repeat; the engine's key-down means the press itself.
    if (key.repeat != 0) {
        return;
    }
    if (const std::optional<Key> mapped = KeyFromScancode(key.keysym.scancode)) {
        // The held bit is what lets ReleaseAll send the key-up if SDL's own does not come.
        _keysHeld.set(static_cast<std::size_t>(*mapped), down);
        if (down) {
            _events.KeyDown(*mapped);
        } else {
            _events.KeyUp(*mapped);
        }
    }
}

// Touches are cancelled rather than lifted, while buttons and keys get ordinary releases. Only
// what is recorded as held is reported, and clearing the records makes a second call do nothing.
// _nextFingerId is not reset, so later fingers get fresh ids.
void SdlInputSource::ReleaseAll()
{
    for (const auto& [sdlId, id] : _fingerIds) {
        _events.TouchCancel(id);
    }
    _fingerIds.clear();
    if (_mouseTouchDown) {
        _events.TouchCancel(MouseTouchId);
        _mouseTouchDown = false;
    }
    for (std::size_t button = 0; button < engine::MouseButtonCount; ++button) {
        if (_buttonsHeld.test(button)) {
            _events.MouseUp(static_cast<engine::MouseButton>(button));
        }
    }
    for (std::size_t key = 0; key < engine::KeyCount; ++key) {
        if (_keysHeld.test(key)) {
            _events.KeyUp(static_cast<Key>(key));
        }
    }
    _buttonsHeld.reset();
    _keysHeld.reset();
}

void SdlInputSource::ReadFrame(engine::InputState& state)
{
    _events.ReadFrame(state);
}

} // namespace gridhold::frontend
