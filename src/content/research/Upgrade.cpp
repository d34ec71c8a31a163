/*
 * Translates an upgrade's stored keys on demand, derives those keys from its id, and works out the
 * unit levels it applies to.
 */
#include "content/research/Upgrade.h"

#include "content/texts/LocalizationIds.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Upgrade::LocalizedName(const engine::Localization& localization) const
{
    return localization.Translate(_nameLocalizationKey);
}

std::string Upgrade::LocalizedDescription(const engine::Localization& localization) const
{
    return localization.Translate(_descLocalizationKey);
}

std::array<bool, Upgrade::LevelCount> Upgrade::GetLevelUpgradeMask() const
{
    // A common upgrade ignores the stored flags. Otherwise they decide: with Level_2 alone set the
    // mask is false, true, false, false. The literal must grow with LevelCount, or added levels
    // would read false.
    return _commonUpgrade ? std::array<bool, LevelCount> {true, true, true, true} : _levels;
}

void Upgrade::GenerateLocalizationIds(const engine::Localization& localization)
{
    AssignKeyIfTranslated(localization, _nameLocalizationKey, "UPG_NAME_" + ToUpper(_id), "name");
    AssignKeyIfTranslated(localization, _descLocalizationKey, "UPG_DESC_" + ToUpper(_id), "description");
}

} // namespace gridhold
