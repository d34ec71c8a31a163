/*
 * Stores the letter height, turning a negative size into zero.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>

namespace gridhold::engine {

void TextLabel::SetSize(float size)
{
    _size = std::max(0.0f, size);
}

} // namespace gridhold::engine
