#include "engine/input/HeadlessInputSource.h"

#include <algorithm>
#include <utility>

namespace gridhold::engine {

HeadlessInputSource::TrackedTouch* HeadlessInputSource::FindTouch(int id)
{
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
    if (TrackedTouch* touch = FindTouch(id)) {
        touch->Lifted = true;
        touch->Cancelled = true;
    }
}

void HeadlessInputSource::MouseDown(MouseButton button)
{
    const auto index = static_cast<std::size_t>(button);
    _mouseHeld.set(index);
    _mousePressed.set(index);
}

void HeadlessInputSource::MouseUp(MouseButton button)
{
    const auto index = static_cast<std::size_t>(button);
    _mouseHeld.reset(index);
    _mouseReleased.set(index);
}

void HeadlessInputSource::KeyDown(Key key)
{
    const auto index = static_cast<std::size_t>(key);
    _keysHeld.set(index);
    _keysPressed.set(index);
}

void HeadlessInputSource::KeyUp(Key key)
{
    const auto index = static_cast<std::size_t>(key);
    _keysHeld.reset(index);
    _keysReleased.set(index);
}

void HeadlessInputSource::ReadFrame(InputState& state)
{
    state.Touches.clear();
    for (TrackedTouch& touch : _touches) {
        if (touch.Began) {
            // A finger lifted before its first frame still shows its press first.
            touch.Current.Phase = TouchPhase::Began;
        } else if (touch.Lifted) {
            touch.Current.Phase = touch.Cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.Current.Phase = touch.Moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        state.Touches.push_back(touch.Current);
        touch.Began = false;
        touch.Moved = false;
    }
    std::erase_if(_touches, [](const TrackedTouch& touch) {
        return touch.Current.Phase == TouchPhase::Ended || touch.Current.Phase == TouchPhase::Canceled;
    });

    state.MousePosition = _mousePosition;
    state.MouseHeld = _mouseHeld;
    state.MousePressed = std::exchange(_mousePressed, {});
    state.MouseReleased = std::exchange(_mouseReleased, {});
    state.WheelDelta = std::exchange(_wheel, 0.0f);
    state.KeysHeld = _keysHeld;
    state.KeysPressed = std::exchange(_keysPressed, {});
    state.KeysReleased = std::exchange(_keysReleased, {});
    state.Screen = _screen;
}

} // namespace gridhold::engine
