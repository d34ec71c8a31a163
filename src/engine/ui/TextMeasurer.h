#pragma once

#include <string_view>

namespace gridhold::engine {

// How wide a line of text is, for wrapping and for sizing elements to their text. The window
// measures with its font; headless runs estimate, which is close enough for layout.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line, in the units of `letterHeight`.
    virtual float LineWidth(std::string_view text, float letterHeight) const = 0;
};

// An estimate from the number of letters: an average letter of a sans-serif font is a little
// over half as wide as it is tall.
class ApproximateTextMeasurer final : public TextMeasurer {
public:
    static constexpr float LetterWidthShare = 0.55f;

    float LineWidth(std::string_view text, float letterHeight) const override;
};

} // namespace gridhold::engine
