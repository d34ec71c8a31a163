#pragma once

#include "engine/core/Rect.h"

namespace gridhold::engine {

// The screen in pixels and the part of it free of cut-outs and rounded corners.
struct ScreenMetrics {
    // The interface's reference canvas, a landscape phone; headless runs use it as their screen.
    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;

    int Width = DefaultWidth;
    int Height = DefaultHeight;
    // Pixels, origin at the lower-left corner.
    Rect SafeArea {0.0f, 0.0f, static_cast<float>(DefaultWidth), static_cast<float>(DefaultHeight)};

    static constexpr ScreenMetrics FullScreen(int width, int height)
    {
        return {width, height, Rect {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}};
    }
    constexpr float AspectRatio() const { return Height > 0 ? static_cast<float>(Width) / static_cast<float>(Height) : 1.0f; }
    constexpr bool operator==(const ScreenMetrics&) const = default;
};

} // namespace gridhold::engine
