/*
 * Chooses between sliced and filled drawing, and bounds the numbers before storing them: borders
 * at zero or more, the fill share in 0..1.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace gridhold::engine {

void UiImage::SetSliced(const Borders& borders)
{
    _type = Type::Sliced;
    _borders = {std::max(0.0f, borders.Left), std::max(0.0f, borders.Bottom), std::max(0.0f, borders.Right),
                std::max(0.0f, borders.Top)};
}

// Leaves the fill amount as it was, so the share may be set before or after this call.
void UiImage::SetFilled(FillMethod method, FillOrigin origin, bool clockwise)
{
    _type = Type::Filled;
    _fillMethod = method;
    _fillOrigin = origin;
    _fillClockwise = clockwise;
}

void UiImage::SetFillAmount(float amount)
{
    // NaN would otherwise pass the clamp and reach the drawing.
    _fillAmount = amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

} // namespace gridhold::engine
