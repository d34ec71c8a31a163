/*
 * Collects simulated input between frames and hands it over in ReadFrame. Touches live in a list
 * of their own, where flags gather what happened and ReadFrame turns them into one phase per
 * frame. Mouse, keys, wheel and screen gather directly in the pending state, which is copied out
 * whole.
 */
#include "engine/input/HeadlessInputSource.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace gridhold::engine {
namespace {

template <std::size_t Count>
void Press(std::bitset<Count>& held, std::bitset<Count>& pressed, std::size_t index)
{
    held.set(index);
    pressed.set(index);
}

// Leaves the pressed bit alone, so a click within one frame reports pressed and released together,
// with held already false.
template <std::size_t Count>
void Release(std::bitset<Count>& held, std::bitset<Count>& released, std::size_t index)
{
    held.reset(index);
    released.set(index);
}

} // namespace

HeadlessInputSource::TrackedTouch* HeadlessInputSource::FindTouch(int id)
{
    // Lifted touches are skipped, so an id can go down again before its old touch has been
    // reported; both are then in the list.
    const auto found = std::find_if(_touches.begin(), _touches.end(), [id](const TrackedTouch& touch) {
        return touch.Current.Id == id && !touch.Lifted;
    });
    return found == _touches.end() ? nullptr : &*found;
}

void HeadlessInputSource::TouchDown(int id, Vector2 position)
{
    if (FindTouch(id) != nullptr) {
        TouchMove(id, position);
        return;
    }
    _touches.push_back(TrackedTouch {Touch {id, position, TouchPhase::Began}});
}

void HeadlessInputSource::TouchMove(int id, Vector2 position)
{
    if (TrackedTouch* touch = FindTouch(id)) {
        // The flag adds up over the frame: a finger that moves away and back still counts as
        // moved, while a move to the same position does not.
        touch->Moved = touch->Moved || !(touch->Current.Position == position);
        touch->Current.Position = position;
    }
}

void HeadlessInputSource::TouchUp(int id)
{
    if (TrackedTouch* touch = FindTouch(id)) {
        touch->Lifted = true;
    }
}

void HeadlessInputSource::TouchCancel(int id)
{
    // A finger already lifted is not found, so a cancel after a lift changes nothing.
    if (TrackedTouch* touch = FindTouch(id)) {
        touch->Lifted = true;
        touch->Cancelled = true;
    }
}

void HeadlessInputSource::MouseDown(MouseButton button)
{
    Press(_next.MouseHeld, _next.MousePressed, static_cast<std::size_t>(button));
}

void HeadlessInputSource::MouseUp(MouseButton button)
{
    Release(_next.MouseHeld, _next.MouseReleased, static_cast<std::size_t>(button));
}

void HeadlessInputSource::KeyDown(Key key)
{
    Press(_next.KeysHeld, _next.KeysPressed, static_cast<std::size_t>(key));
}

void HeadlessInputSource::KeyUp(Key key)
{
    Release(_next.KeysHeld, _next.KeysReleased, static_cast<std::size_t>(key));
}

void HeadlessInputSource::ReadFrame(InputState& state)
{
    // The frame's own touch list keeps its room from frame to frame.
    std::vector<Touch> touches = std::move(state.Touches);
    touches.clear();
    for (TrackedTouch& touch : _touches) {
        if (touch.Began) {
            // A finger lifted before its first frame still shows its press first.
            touch.Current.Phase = TouchPhase::Began;
        } else if (touch.Lifted) {
            // Lifted stays set through a frame that reports Began, so a quick tap gives Began in
            // one frame and Ended in the next.
            touch.Current.Phase = touch.Cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.Current.Phase = touch.Moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touches.push_back(touch.Current);
        touch.Began = false;
        touch.Moved = false;
    }
    // Goes by the reported phase, not by Lifted; otherwise a tap that has only shown its Began
    // would vanish without an end.
    std::erase_if(_touches, [](const TrackedTouch& touch) {
        return touch.Current.Phase == TouchPhase::Ended || touch.Current.Phase == TouchPhase::Canceled;
    });

    // This copy overwrites the touch list too, which is why the list was moved out before and is
    // put back after.
    state = _next;
    state.Touches = std::move(touches);
    // Held bits, mouse position and screen carry over; only the per-frame parts restart.
    _next.MousePressed.reset();
    _next.MouseReleased.reset();
    _next.WheelDelta = 0.0f;
    _next.KeysPressed.reset();
    _next.KeysReleased.reset();
}

} // namespace gridhold::engine
