/*
 * Translates a level's texts through its stored keys, which are either loaded from content or
 * derived from the id.
 */
#include "content/units/UnitLevel.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string UnitLevel::LocalizedName(const engine::Localization& localization) const
{
    return localization.Translate(_nameLocalizationKey);
}

std::string UnitLevel::LocalizedDescription(const engine::Localization& localization) const
{
    return localization.Translate(_descLocalizationKey);
}

std::string UnitLevel::LocalizedEncyclopediaName(const engine::Localization& localization) const
{
    return localization.Translate(_encyclopediaNameLocalizationKey);
}

std::string UnitLevel::LocalizedEncyclopediaDescription(const engine::Localization& localization) const
{
    return localization.Translate(_encyclopediaDescLocalizationKey);
}

// Overwrites all four keys without checking for translations. Id "gun_1" gives "UNIT_NAME_gun_1"
// for both names, but "UNIT_DESC_gun_1" and "UNIT_DESC_ENC_gun_1" for the descriptions.
void UnitLevel::GenerateLocalizationIds()
{
    _nameLocalizationKey = "UNIT_NAME_" + _id;
    _descLocalizationKey = "UNIT_DESC_" + _id;
    _encyclopediaNameLocalizationKey = "UNIT_NAME_" + _id;
    _encyclopediaDescLocalizationKey = "UNIT_DESC_ENC_" + _id;
}

} // namespace gridhold
