#pragma once

#include <cstddef>
#include <string_view>

namespace gridhold::engine {

// How wide a line of text is, for wrapping and for sizing elements to their text. It adds up the
// interface font's letter widths from a table made from the font (TextMeasurerTable), so the
// window and a headless run lay out alike and a tap recorded in one lands on the same button in
// the other. The window still draws with the font itself.
class TextMeasurer {
public:
    // What a byte that starts no well-formed UTF-8 letter reads as.
    static constexpr char32_t Unreadable = U'\uFFFD';

    // Width of one line, in the units of `letterHeight`.
    float LineWidth(std::string_view text, float letterHeight) const;

    // The letter of UTF-8 `text` at `position`, moving `position` past it; a malformed or cut
    // letter reads as `Unreadable` and moves one byte.
    static char32_t ReadLetter(std::string_view text, std::size_t& position);
};

} // namespace gridhold::engine
