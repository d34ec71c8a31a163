/*
 * Blends two colours linearly; `t` is not clamped, so 0 gives `from` and 1 gives `to`.
 */
#pragma once

#include "engine/core/Color.h"

namespace gridhold::ColorBlend {

// Component by component, alpha included.
constexpr engine::Color Lerp(const engine::Color& from, const engine::Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace gridhold::ColorBlend
