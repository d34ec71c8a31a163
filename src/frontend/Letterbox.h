#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/input/ScreenMetrics.h"

namespace gridhold::frontend {

// Where the game's picture sits in the window. The picture keeps an aspect ratio between the
// narrowest and the widest phone screen the game is laid out for; a window outside that range
// shows bars. The game's screen is the picture in drawable pixels, origin at its lower-left
// corner, y up, so art stays crisp on high-density displays.
class Letterbox {
public:
    // 4:3 tablets to 21:9 phones.
    static constexpr float NarrowestAspect = 4.0f / 3.0f;
    static constexpr float WidestAspect = 21.0f / 9.0f;

    Letterbox() = default;
    // `window` is the window's size in the units of SDL's mouse events, `drawable` its size in
    // pixels (larger on high-density displays).
    static Letterbox Fit(engine::Vector2 window, engine::Vector2 drawable);

    // The picture in drawable pixels, origin at the window's upper-left corner, y down (SDL's
    // convention for drawing).
    const engine::Rect& Viewport() const { return _viewport; }
    // The picture as the game's screen. Its safe area leaves the sides of long phones to their
    // rounded corners and cut-outs, which SDL cannot report: `SideMarginFor` of the picture's
    // aspect, half on each side.
    engine::ScreenMetrics Screen() const;
    // Reference-canvas units (1080 to the picture's height on such screens) kept clear across
    // both sides together: none up to 2:1, then more the longer the phone.
    static float SideMarginFor(float aspect);

    // A mouse position in window units to a screen point; points on the bars lie outside the
    // screen.
    engine::Vector2 WindowToScreen(engine::Vector2 windowPoint) const;
    // A finger position given as 0..1 of the window to a screen point.
    engine::Vector2 FingerToScreen(engine::Vector2 normalizedPoint) const;
    // A screen point back to window units (origin at the window's upper-left corner, y down).
    engine::Vector2 ScreenToWindow(engine::Vector2 screenPoint) const;
    // The window's size in the units of SDL's mouse events.
    engine::Vector2 WindowSize() const { return _window; }

private:
    engine::Vector2 DrawableToScreen(engine::Vector2 drawablePoint) const;

    engine::Rect _viewport {0.0f, 0.0f, static_cast<float>(engine::ScreenMetrics::DefaultWidth),
                            static_cast<float>(engine::ScreenMetrics::DefaultHeight)};
    engine::Vector2 _window {static_cast<float>(engine::ScreenMetrics::DefaultWidth),
                             static_cast<float>(engine::ScreenMetrics::DefaultHeight)};
    engine::Vector2 _drawable = _window;
};

} // namespace gridhold::frontend
