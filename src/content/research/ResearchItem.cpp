/*
 * Looks up the item's stored localization keys at each call, so no translated text is kept here,
 * and fills the name and description keys from the id during authoring.
 */
#include "content/research/ResearchItem.h"

#include "content/texts/LocalizationIds.h"
#include "engine/i18n/Localization.h"

namespace gridhold {

std::string ResearchItem::LocalizedName(const engine::Localization& localization) const
{
    return localization.Translate(_nameLocalizationKey);
}

std::string ResearchItem::LocalizedDescription(const engine::Localization& localization) const
{
    return localization.Translate(_descLocalizationKey);
}

std::string ResearchItem::LocalizedEncyclopediaName(const engine::Localization& localization) const
{
    return localization.Translate(_encyclopediaNameLocalizationKey);
}

std::string ResearchItem::LocalizedEncyclopediaDescription(const engine::Localization& localization) const
{
    return localization.Translate(_encyclopediaDescLocalizationKey);
}

// The encyclopedia keys are not touched. With the id "frost" and the name prefix "TOWER_NAME_",
// the name key tried is "TOWER_NAME_FROST".
void ResearchItem::AssignTranslatedKeys(const engine::Localization& localization, std::string_view namePrefix, std::string_view descPrefix)
{
    AssignKeyIfTranslated(localization, _nameLocalizationKey, std::string(namePrefix) + ToUpper(_id), "name");
    AssignKeyIfTranslated(localization, _descLocalizationKey, std::string(descPrefix) + ToUpper(_id), "description");
}

} // namespace gridhold
