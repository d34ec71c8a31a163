#pragma once

#include "engine/core/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gridhold::frontend {

// An RGBA picture turned about a point, for renderers that turn pictures slowly: the software
// renderer turns a sprite anew on every draw, so turned copies are made once and kept.
struct TurnedImage {
    int Width = 0;
    int Height = 0;
    // Straight RGBA, rows top to bottom.
    std::vector<std::uint8_t> Rgba;
    // Where the turning point lies in the turned picture, in pixels from its upper-left corner.
    engine::Vector2 Pivot;

    // Turns the picture counter-clockwise (as seen) by `degrees` about `pivot` (pixels from the
    // upper-left corner), sampling it smoothly; the result is the box of its visible pixels (one
    // transparent pixel when none shows).
    static TurnedImage Make(std::span<const std::uint8_t> rgba, int width, int height, engine::Vector2 pivot, float degrees);
};

} // namespace gridhold::frontend
