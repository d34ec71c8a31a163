/*
 * Keeps the fill share within 0..1, storing NaN, which std::clamp would pass through, as 0.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace gridhold::engine {

void SpriteRenderer::SetFillAmount(float amount)
{
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace gridhold::engine
