/*
 * Chooses between real and estimated widths on each call by asking the drawer afresh, keeping no
 * answer itself.
 */
#include "frontend/FontTextMeasurer.h"

#include "frontend/TextDrawer.h"

#include <string>

namespace gridhold::frontend {

float FontTextMeasurer::LineWidth(std::string_view text, float letterHeight) const
{
    if (!_texts->IsAvailable()) {
        return _estimate.LineWidth(text, letterHeight);
    }
    return _texts->LineWidth(std::string(text), letterHeight);
}

} // namespace gridhold::frontend
