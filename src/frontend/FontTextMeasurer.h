#pragma once

#include "engine/ui/TextMeasurer.h"

namespace gridhold::frontend {

class TextDrawer;

// Measures interface texts with the window's font, so wrapped lines break where the drawn
// letters really end; without a font it falls back to the engine's estimate.
class FontTextMeasurer final : public engine::TextMeasurer {
public:
    explicit FontTextMeasurer(TextDrawer& texts) : _texts(&texts) {}

    float LineWidth(std::string_view text, float letterHeight) const override;

private:
    // Measuring opens fonts on first use: the drawer's caches change, not what it measures.
    TextDrawer* _texts;
    engine::ApproximateTextMeasurer _estimate;
};

} // namespace gridhold::frontend
