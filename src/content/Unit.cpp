#include "content/Unit.h"

#include "content/LocalizationIds.h"
#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Unit::LocalizedName() const
{
    return engine::Localization::Instance().Translate(_nameLocalizationKey);
}

std::string Unit::LocalizedDescription() const
{
    return engine::Localization::Instance().Translate(_descLocalizationKey);
}

std::string Unit::LocalizedDeployDescription() const
{
    return engine::Localization::Instance().Translate(_deployDescLocalizationKey);
}

std::string Unit::LocalizedEncyclopediaName() const
{
    return engine::Localization::Instance().Translate(_encyclopediaNameLocalizationKey);
}

std::string Unit::LocalizedEncyclopediaDescription() const
{
    return engine::Localization::Instance().Translate(_encyclopediaDescLocalizationKey);
}

void Unit::GenerateLocalizationIds()
{
    AssignKeyIfTranslated(_nameLocalizationKey, "UNIT_NAME_" + ToUpper(_id), "name");
    AssignKeyIfTranslated(_descLocalizationKey, "UNIT_DESC_" + ToUpper(_id), "description");
}

} // namespace gridhold
