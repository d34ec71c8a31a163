#pragma once

#include "game/input/InputHandler.h"

namespace gridhold {

// The battlefield's input on a phone: one finger taps or drags, two fingers pinch and drag. A
// touch that has once become a drag or a pinch never becomes a tap; a tap fires when the last
// finger is lifted.
class TouchInputHandler : public InputHandler {
public:
    // Share of the screen height a finger must travel before a touch becomes a drag.
    static constexpr float DragThresholdShare = 0.015f;

    bool IsTouched() const { return _isTouched; }
    float GetDragThreshold() const { return _dragTreshold; }

    void SetMultiTouch(bool enabled);

    void Disable() override;
    // Presses are released when every finger is lifted, not when the button reports it.
    void OnPointerUp(const engine::PointerEventData& pointer) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void EndTouch();
    void TrackOneFinger(engine::Vector2 position);
    void TrackTwoFingers(engine::Vector2 first, engine::Vector2 second);

    bool _isTouched = false;
    bool _isDragging = false;
    bool _isZooming = false;
    // Finger distances in the previous frame and now, in pixels.
    float _lastZoomDelta = 0.0f;
    float _zoomDelta = 0.0f;
    // Touches in the previous frame.
    int _touchCount = 0;
    engine::Vector2 _touchPosition;
    engine::Vector2 _prevTouchPosition;
    engine::Vector2 _startTouchPosition;
    // Pixels; a token value until the handler starts and knows the screen.
    float _dragTreshold = 0.05f;
    // World units per screen pixel.
    float _scale = 0.0f;
};

} // namespace gridhold
