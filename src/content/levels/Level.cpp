/*
 * Translates the level's name and description from their keys on each call, so the level itself
 * stores no translated text.
 */
#include "content/levels/Level.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Level::LocalizedName(const engine::Localization& localization) const
{
    return localization.Translate(_nameLocalizationKey);
}

std::string Level::LocalizedDescription(const engine::Localization& localization) const
{
    return localization.Translate(_descLocalizationKey);
}

} // namespace gridhold
