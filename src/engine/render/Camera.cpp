/*
 * Converts between screen pixels and world units using the engine's screen metrics, read afresh on
 * every call; both conversions share one scale taken from the height.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace gridhold::engine {

float Camera::GetAspect() const
{
    return GetEngine().GetInput().GetScreen().AspectRatio();
}

Vector2 Camera::GetPixelSize() const
{
    const ScreenMetrics& screen = GetEngine().GetInput().GetScreen();
    return {static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
}

float Camera::PixelsPerUnit() const
{
    // At size 5 on a 1080-pixel-high screen this gives 108; the size must not be zero.
    return GetPixelSize().y / (2.0f * _orthographicSize);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint) const
{
    const Vector2 fromCentre = screenPoint - GetPixelSize() * 0.5f;
    return GetNode().GetPosition().XY() + fromCentre / PixelsPerUnit();
}

Vector2 Camera::WorldToScreenPoint(Vector2 worldPoint) const
{
    const Vector2 fromCamera = worldPoint - GetNode().GetPosition().XY();
    return GetPixelSize() * 0.5f + fromCamera * PixelsPerUnit();
}

} // namespace gridhold::engine
