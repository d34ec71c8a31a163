/*
 * Polls the touches once a frame and sorts them into tap, drag or pinch. While fingers are down,
 * OnUpdate hands their positions to the one-finger or two-finger tracker, which moves the camera
 * and sets the drag and zoom flags. When the count drops to zero, EndTouch reads those flags to
 * decide whether the touch was a tap, then clears them. Positions stay in pixels until they are
 * multiplied by the scale worked out that frame.
 */
#include "game/input/TouchInputHandler.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace gridhold {

void TouchInputHandler::OnStart()
{
    SetMultiTouch(true);
    // On a screen 1080 pixels high the threshold is 16.2 pixels.
    _dragTreshold = static_cast<float>(GetEngine().GetInput().GetScreen().Height) * DragThresholdShare;
}

void TouchInputHandler::OnDestroy()
{
    SetMultiTouch(false);
}

void TouchInputHandler::SetMultiTouch(bool enabled)
{
    GetEngine().GetInput().SetMultiTouchEnabled(enabled);
}

// Forgets the touch under way, so EndTouch cannot turn it into a tap. A finger still down when
// tracking next runs starts a new touch from where it is then.
void TouchInputHandler::Disable()
{
    InputHandler::Disable();
    _isTouched = false;
    _isDragging = false;
    _isZooming = false;
    _isMenuPressed = false;
}

void TouchInputHandler::OnPointerUp(const engine::PointerEventData&) {}

void TouchInputHandler::OnUpdate()
{
    if (_targetCamera == nullptr) {
        return;
    }
    const engine::Input& input = GetEngine().GetInput();
    const int touchCount = input.GetTouchCount();
    // A touch that began on the interface stays the interface's until every finger is up.
    if (touchCount > 0 && IsAnyPointerOnInterface()) {
        _isMenuPressed = true;
    }
    if (touchCount == 0) {
        EndTouch();
    } else if (!_isMenuPressed) {
        if (!_isTouched) {
            _startTouchPosition = input.GetTouch(0).Position;
        }
        _isTouched = true;
        // Visible world height over pixel height: an orthographic size of 5 on 1000 pixels gives
        // 0.01, so a 50-pixel drag moves the view 0.5 units. Worked out each time because zooming
        // changes the size.
        _scale = 2.0f * _targetCamera->GetOrthographicSize() / static_cast<float>(input.GetScreen().Height);
        if (touchCount == 1) {
            TrackOneFinger(input.GetTouch(0).Position);
        } else {
            TrackTwoFingers(input.GetTouch(0).Position, input.GetTouch(1).Position);
        }
    }
    // Stored last, because the trackers compare it with the current count to notice a finger added
    // or lifted.
    _touchCount = touchCount;
}

void TouchInputHandler::EndTouch()
{
    if (_isTouched) {
        if (!_isDragging && !_isZooming && !_isMenuPressed) {
            engine::Log::Info("Process input touch");
            // No finger is left to ask, so the tap lands at the last tracked position.
            ProcessClick(_targetCamera->ScreenToWorldPoint(_touchPosition));
        }
        _isDragging = false;
        _isZooming = false;
    }
    if (_isTouched || _isMenuPressed) {
        // Whatever the touch became, it used up the lock: the touch that closed a cloud is often
        // the interface's own, and the tap after it is the player's.
        _locked = false;
    }
    // Cleared last, as the tests above still read both flags.
    _isTouched = false;
    _isMenuPressed = false;
}

void TouchInputHandler::TrackOneFinger(engine::Vector2 position)
{
    _touchPosition = position;
    // After a pinch the previous position is the midpoint of two fingers. Without this reset,
    // lifting one would make the map jump from that midpoint to the remaining finger.
    if (_touchCount != 1) {
        _prevTouchPosition = _touchPosition;
    }
    if (_isDragging) {
        // The view moves against the finger, so the map follows it.
        ProcessDrag((_prevTouchPosition - _touchPosition) * _scale);
        _prevTouchPosition = _touchPosition;
    } else if (engine::Vector2::Distance(_startTouchPosition, _touchPosition) >= _dragTreshold) {
        _isDragging = true;
        // Starting halfway back softens the start: after 20 pixels of travel the next frame's drag
        // makes up 10 of them, not 0 or 20.
        _prevTouchPosition = engine::Vector2::Lerp(_startTouchPosition, _touchPosition, 0.5f);
    }
    // A second finger put down again then starts a fresh pinch. The drag flag stays set, so the
    // touch still cannot end as a tap.
    _isZooming = false;
}

void TouchInputHandler::TrackTwoFingers(engine::Vector2 first, engine::Vector2 second)
{
    const engine::Vector2 midpoint = engine::Vector2::Lerp(first, second, 0.5f);
    const float fingerDistance = engine::Vector2::Distance(first, second);
    _touchPosition = midpoint;
    if (_touchCount <= 1) {
        _prevTouchPosition = midpoint;
    }
    // The first frame of a pinch takes its own distance as the reference, so its zoom step is
    // zero.
    if (!_isZooming) {
        _isZooming = true;
        _lastZoomDelta = fingerDistance;
    }
    if (!_isDragging) {
        _isDragging = true;
        _prevTouchPosition = midpoint;
    }
    // Fingers going from 100 to 120 pixels apart at a scale of 0.01 give a zoom step of -0.2.
    _zoomDelta = fingerDistance;
    // Spreading the fingers gives a negative step, which zooms in.
    ProcessZoom((_lastZoomDelta - _zoomDelta) * _scale);
    ProcessDrag((_prevTouchPosition - midpoint) * _scale);
    _prevTouchPosition = midpoint;
    _lastZoomDelta = _zoomDelta;
}

} // namespace gridhold
