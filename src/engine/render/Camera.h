#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {

// An orthographic camera looking down the view axis from its node's position, filling the
// screen. Its size is half the visible height in world units; the visible half-width is the size
// times the screen's aspect ratio. Screen points are pixels from the lower-left corner, y up.
class Camera : public Component {
public:
    static constexpr float DefaultOrthographicSize = 5.0f;

    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // Screen width ÷ screen height.
    float GetAspect() const;
    Vector2 GetPixelSize() const;

    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector2 worldPoint) const;

private:
    // Pixels per world unit: the screen height spans twice the size.
    float PixelsPerUnit() const;

    float _orthographicSize = DefaultOrthographicSize;
};

} // namespace gridhold::engine
