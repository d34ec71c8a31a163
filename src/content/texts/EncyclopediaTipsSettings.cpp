/*
 * Translates the key stored at an index, checking the range before the cast to size_t, where a
 * negative index would wrap.
 */
#include "content/texts/EncyclopediaTipsSettings.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string EncyclopediaTipsSettings::GetTip(int index, const engine::Localization& localization) const
{
    if (index < 0 || index >= TipsCount()) {
        return {};
    }
    return localization.Translate(_tips[static_cast<std::size_t>(index)]);
}

} // namespace gridhold
