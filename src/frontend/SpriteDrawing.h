#pragma once

#include "engine/core/Vector.h"

#include <functional>

namespace gridhold::frontend {

class Canvas;

// How a sprite is drawn: its size in world units, the point of it that sits on its object's node
// (0..1 from the lower-left corner), and the painting, made at any resolution.
struct SpriteDrawing {
    engine::Vector2 Size {1.0f, 1.0f};
    engine::Vector2 Pivot {0.5f, 0.5f};
    std::function<void(Canvas&)> Paint;
};

} // namespace gridhold::frontend
