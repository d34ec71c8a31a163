#pragma once

#include <cstdint>
#include <span>

namespace gridhold::engine {

struct LetterWidth {
    char32_t Letter;
    // Advance of the letter, in 1/UnitsPerLetterHeight of the letter height.
    std::uint16_t Width;
};

// Letter widths of the interface font (DejaVu Sans) for every letter the game's texts use and
// printable ASCII. TextMeasurerTable.cpp is made by tools/font-widths: regenerate it when a text
// brings a new letter or the font changes (docs/text-measurement.md).
struct FontLetterWidths {
    static constexpr std::uint32_t UnitsPerLetterHeight = 2048;
    // Sorted by letter, each letter once.
    static std::span<const LetterWidth> Table();
    // Width of a letter the table lacks: its widest letter, so an unknown letter never overflows
    // the element sized for it.
    static const std::uint16_t Fallback;
};

} // namespace gridhold::engine
