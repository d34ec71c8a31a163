/*
 * Upper-cases text and swaps in a translation key only when the language has it.
 */
#include "content/texts/LocalizationIds.h"

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

#include <algorithm>

namespace gridhold {

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    // Only a to z change, whatever the locale, so digits, '_' and the bytes of UTF-8 letters stay:
    // "ab_1" becomes "AB_1".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char letter) {
        return static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    });
    return upper;
}

void AssignKeyIfTranslated(const engine::Localization& localization, std::string& key, const std::string& candidate, std::string_view what)
{
    if (localization.HasKey(candidate)) {
        key = candidate;
    } else {
        engine::Log::Warning("No translation term found for {0} was found!", what);
    }
}

} // namespace gridhold
