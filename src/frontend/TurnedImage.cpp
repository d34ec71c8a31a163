#include "frontend/TurnedImage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gridhold::frontend {

TurnedImage TurnedImage::Make(std::span<const std::uint8_t> rgba, int width, int height, engine::Vector2 pivot, float degrees)
{
    // Pixels run y down, so a turn that looks counter-clockwise is clockwise in their axes.
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    auto turn = [&](engine::Vector2 point) {
        const engine::Vector2 d = point - pivot;
        return engine::Vector2 {d.x * c + d.y * s, -d.x * s + d.y * c};
    };
    const std::array<engine::Vector2, 4> corners {
        turn({0.0f, 0.0f}), turn({static_cast<float>(width), 0.0f}), turn({0.0f, static_cast<float>(height)}),
        turn({static_cast<float>(width), static_cast<float>(height)})};
    engine::Vector2 min = corners[0];
    engine::Vector2 max = corners[0];
    for (const engine::Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    TurnedImage image;
    image.Width = std::max(1, static_cast<int>(std::ceil(max.x - min.x)));
    image.Height = std::max(1, static_cast<int>(std::ceil(max.y - min.y)));
    image.Pivot = {-min.x, -min.y};
    image.Rgba.assign(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4, 0);

    // The source premultiplied, so transparent pixels do not darken the edges, and framed by a
    // transparent pixel on every side, so sampling near the edges needs no checks.
    const std::size_t framedWidth = static_cast<std::size_t>(width) + 2;
    std::vector<float> framed(framedWidth * (static_cast<std::size_t>(height) + 2) * 4, 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
            float* to = &framed[((static_cast<std::size_t>(y) + 1) * framedWidth + static_cast<std::size_t>(x) + 1) * 4];
            const float alpha = static_cast<float>(rgba[from + 3]) / 255.0f;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                to[channel] = static_cast<float>(rgba[from + channel]) / 255.0f * alpha;
            }
            to[3] = alpha;
        }
    }
    const auto mix = [](float from, float to, float share) { return from + (to - from) * share; };
    for (int y = 0; y < image.Height; ++y) {
        // The source point of each pixel's centre, the turn undone, stepping along the row.
        const float dy = static_cast<float>(y) + 0.5f - image.Pivot.y;
        const float dx0 = 0.5f - image.Pivot.x;
        float sx = dx0 * c - dy * s + pivot.x - 0.5f;
        float sy = dx0 * s + dy * c + pivot.y - 0.5f;
        for (int x = 0; x < image.Width; ++x, sx += c, sy += s) {
            // Beyond the frame every tap is transparent.
            if (!(sx >= -1.0f && sy >= -1.0f && sx < static_cast<float>(width) && sy < static_cast<float>(height))) {
                continue;
            }
            // Just below the far edge, sx + 1 may round up to width + 1: the taps stay in the frame.
            const int x0 = std::min(static_cast<int>(sx + 1.0f) - 1, width - 1);
            const int y0 = std::min(static_cast<int>(sy + 1.0f) - 1, height - 1);
            const float fx = sx - static_cast<float>(x0);
            const float fy = sy - static_cast<float>(y0);
            const float* upper = &framed[((static_cast<std::size_t>(y0 + 1)) * framedWidth + static_cast<std::size_t>(x0 + 1)) * 4];
            const float* lower = upper + framedWidth * 4;
            std::array<float, 4> value {};
            for (std::size_t channel = 0; channel < 4; ++channel) {
                value[channel] = mix(mix(upper[channel], upper[channel + 4], fx), mix(lower[channel], lower[channel + 4], fx), fy);
            }
            const float alpha = value[3];
            if (alpha <= 0.0f) {
                continue;
            }
            std::uint8_t* out = &image.Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 4];
            for (std::size_t channel = 0; channel < 3; ++channel) {
                out[channel] = static_cast<std::uint8_t>(std::clamp(value[channel] / alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            out[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return image;
}

} // namespace gridhold::frontend
