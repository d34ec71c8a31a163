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

    // Premultiplied while sampling, so transparent pixels do not darken the edges.
    auto sample = [&](int x, int y, int channel) -> float {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0f;
        }
        const std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        const float alpha = static_cast<float>(rgba[index + 3]) / 255.0f;
        return channel == 3 ? alpha : static_cast<float>(rgba[index + static_cast<std::size_t>(channel)]) / 255.0f * alpha;
    };
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // The source point of this pixel's centre: the turn undone.
            const engine::Vector2 d {static_cast<float>(x) + 0.5f - image.Pivot.x, static_cast<float>(y) + 0.5f - image.Pivot.y};
            const float sx = d.x * c - d.y * s + pivot.x - 0.5f;
            const float sy = d.x * s + d.y * c + pivot.y - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx));
            const int y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - static_cast<float>(x0);
            const float fy = sy - static_cast<float>(y0);
            std::array<float, 4> value {};
            for (int channel = 0; channel < 4; ++channel) {
                const float top = std::lerp(sample(x0, y0, channel), sample(x0 + 1, y0, channel), fx);
                const float bottom = std::lerp(sample(x0, y0 + 1, channel), sample(x0 + 1, y0 + 1, channel), fx);
                value[static_cast<std::size_t>(channel)] = std::lerp(top, bottom, fy);
            }
            const float alpha = value[3];
            if (alpha <= 0.0f) {
                continue;
            }
            std::uint8_t* out = &image.Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(value[static_cast<std::size_t>(channel)] / alpha, 0.0f, 1.0f) * 255.0f));
            }
            out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        }
    }
    return image;
}

} // namespace gridhold::frontend
