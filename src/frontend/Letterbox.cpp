/*
 * Fits a picture of limited aspect into a window and converts points between window, drawable and
 * screen coordinates. Fit computes the box once and the other methods only read it, so a resized
 * window needs a new one. Mouse and finger points are first scaled to drawable pixels, then share
 * DrawableToScreen, which takes off the bars and turns y upward.
 */
#include "frontend/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace gridhold::frontend {

Letterbox Letterbox::Fit(engine::Vector2 window, engine::Vector2 drawable)
{
    Letterbox box;
    // At least 1 on each axis, because these sizes become divisors here and in the conversions.
    box._window = {std::max(window.x, 1.0f), std::max(window.y, 1.0f)};
    box._drawable = {std::max(drawable.x, 1.0f), std::max(drawable.y, 1.0f)};
    // At most one side is cut. A 3440x1440 drawable is clamped to 21:9 and gets a 3360x1440
    // picture with x at 40; a 1000x1000 one is clamped to 4:3 and gets 1000x750 with y at 125.
    const float aspect = std::clamp(box._drawable.x / box._drawable.y, NarrowestAspect, WidestAspect);
    // Whole pixels, so the picture's edges do not shimmer and the screen size is an integer.
    const float width = std::min(box._drawable.x, std::round(box._drawable.y * aspect));
    const float height = std::min(box._drawable.y, std::round(box._drawable.x / aspect));
    box._viewport = {std::floor((box._drawable.x - width) * 0.5f), std::floor((box._drawable.y - height) * 0.5f),
                     width, height};
    return box;
}

engine::ScreenMetrics Letterbox::Screen() const
{
    engine::ScreenMetrics screen
        = engine::ScreenMetrics::FullScreen(static_cast<int>(_viewport.width), static_cast<int>(_viewport.height));
    const float side = std::round(SideMarginFor(screen.AspectRatio()) * 0.5f * _viewport.height / engine::ScreenMetrics::DefaultHeight);
    screen.SafeArea = {side, 0.0f, _viewport.width - 2.0f * side, _viewport.height};
    return screen;
}

float Letterbox::SideMarginFor(float aspect)
{
    struct Step {
        float BelowAspect;
        float Margin;
    };
    static constexpr Step Steps[] = {{2.01f, 0.0f}, {2.12f, 40.0f}, {2.17f, 80.0f}, {2.24f, 120.0f}};
    // The first match wins, and a limit itself belongs to the next step: 2.12 gives 80, not 40.
    for (const Step& step : Steps) {
        if (aspect < step.BelowAspect) {
            return step.Margin;
        }
    }
    return 150.0f;
}

engine::Vector2 Letterbox::DrawableToScreen(engine::Vector2 drawablePoint) const
{
    return {drawablePoint.x - _viewport.x, _viewport.y + _viewport.height - drawablePoint.y};
}

engine::Vector2 Letterbox::WindowToScreen(engine::Vector2 windowPoint) const
{
    return DrawableToScreen({windowPoint.x * _drawable.x / _window.x, windowPoint.y * _drawable.y / _window.y});
}

engine::Vector2 Letterbox::FingerToScreen(engine::Vector2 normalizedPoint) const
{
    return DrawableToScreen({normalizedPoint.x * _drawable.x, normalizedPoint.y * _drawable.y});
}

engine::Vector2 Letterbox::ScreenToWindow(engine::Vector2 screenPoint) const
{
    const engine::Vector2 drawable {_viewport.x + screenPoint.x, _viewport.y + _viewport.height - screenPoint.y};
    return {drawable.x * _window.x / _drawable.x, drawable.y * _window.y / _drawable.y};
}

} // namespace gridhold::frontend
