#include "content/research/Upgrade.h"

#include "content/texts/LocalizationIds.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Upgrade::LocalizedName() const
{
    return engine::Localization::Instance().Translate(_nameLocalizationKey);
}

std::string Upgrade::LocalizedDescription() const
{
    return engine::Localization::Instance().Translate(_descLocalizationKey);
}

std::array<bool, 4> Upgrade::GetLevelUpgradeMask() const
{
    return _commonUpgrade ? std::array<bool, 4> {true, true, true, true} : _levels;
}

void Upgrade::GenerateLocalizationIds()
{
    AssignKeyIfTranslated(_nameLocalizationKey, "UPG_NAME_" + ToUpper(_id), "name");
    AssignKeyIfTranslated(_descLocalizationKey, "UPG_DESC_" + ToUpper(_id), "description");
}

} // namespace gridhold
