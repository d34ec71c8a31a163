/*
 * Counts and cuts UTF-8 text by code points, looking only at the bytes that start one.
 */
#include "game/ui/Utf8Letters.h"

namespace gridhold {
namespace {

// Continuation bytes (10xxxxxx) belong to the letter before them.
bool StartsLetter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

} // namespace

std::size_t Utf8Letters::Count(std::string_view text)
{
    std::size_t letters = 0;
    for (const char byte : text) {
        letters += StartsLetter(byte) ? 1 : 0;
    }
    return letters;
}

std::string Utf8Letters::Prefix(std::string_view text, std::size_t letters)
{
    std::size_t seen = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // For two Russian letters of two bytes each and a limit of 1, index 2 starts the second
        // letter while seen is 1, so two bytes are kept.
        if (StartsLetter(text[index]) && seen++ == letters) {
            return std::string(text.substr(0, index));
        }
    }
    return std::string(text);
}

} // namespace gridhold
