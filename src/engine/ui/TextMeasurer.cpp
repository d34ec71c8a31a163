#include "engine/ui/TextMeasurer.h"

#include "engine/ui/TextMeasurerTable.h"

#include <algorithm>
#include <cstdint>

namespace gridhold::engine {
namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

std::uint32_t WidthOf(char32_t letter)
{
    const std::span<const LetterWidth> table = FontLetterWidths::Table();
    const auto found = std::lower_bound(table.begin(), table.end(), letter,
                                        [](const LetterWidth& entry, char32_t wanted) { return entry.Letter < wanted; });
    return found != table.end() && found->Letter == letter ? found->Width : FontLetterWidths::Fallback;
}

} // namespace

float TextMeasurer::LineWidth(std::string_view text, float letterHeight) const
{
    // Whole units are summed, so a width never depends on the order of float additions.
    std::uint32_t units = 0;
    for (std::size_t position = 0; position < text.size();) {
        units += WidthOf(ReadLetter(text, position));
    }
    return static_cast<float>(units) * letterHeight / static_cast<float>(FontLetterWidths::UnitsPerLetterHeight);
}

char32_t TextMeasurer::ReadLetter(std::string_view text, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80u) {
        return lead;
    }
    int following = 0;
    char32_t letter = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        following = 1;
        letter = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        following = 2;
        letter = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
        following = 3;
        letter = lead & 0x07u;
    } else {
        return Unreadable;
    }
    const std::size_t start = position;
    for (int index = 0; index < following; ++index) {
        if (position >= text.size() || !IsContinuation(static_cast<unsigned char>(text[position]))) {
            position = start;
            return Unreadable;
        }
        letter = letter << 6 | (static_cast<unsigned char>(text[position++]) & 0x3Fu);
    }
    return letter;
}

} // namespace gridhold::engine
