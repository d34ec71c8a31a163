#include "engine/ui/TextMeasurer.h"

namespace gridhold::engine {

float ApproximateTextMeasurer::LineWidth(std::string_view text, float letterHeight) const
{
    int letters = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes belong to the letter before them.
        if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) {
            ++letters;
        }
    }
    return static_cast<float>(letters) * letterHeight * LetterWidthShare;
}

} // namespace gridhold::engine
