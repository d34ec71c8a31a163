#include "content/research/ResearchItem.h"

#include "content/texts/LocalizationIds.h"
#include "engine/i18n/Localization.h"

namespace gridhold {

std::string ResearchItem::LocalizedName() const
{
    return engine::Localization::Instance().Translate(_nameLocalizationKey);
}

std::string ResearchItem::LocalizedDescription() const
{
    return engine::Localization::Instance().Translate(_descLocalizationKey);
}

std::string ResearchItem::LocalizedEncyclopediaName() const
{
    return engine::Localization::Instance().Translate(_encyclopediaNameLocalizationKey);
}

std::string ResearchItem::LocalizedEncyclopediaDescription() const
{
    return engine::Localization::Instance().Translate(_encyclopediaDescLocalizationKey);
}

void ResearchItem::AssignTranslatedKeys(std::string_view namePrefix, std::string_view descPrefix)
{
    AssignKeyIfTranslated(_nameLocalizationKey, std::string(namePrefix) + ToUpper(_id), "name");
    AssignKeyIfTranslated(_descLocalizationKey, std::string(descPrefix) + ToUpper(_id), "description");
}

} // namespace gridhold
