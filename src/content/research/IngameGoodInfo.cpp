#include "content/research/IngameGoodInfo.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string IngameGoodInfo::GetApplyActionId(std::string_view tileId) const
{
    return _applyActionId + std::string(tileId);
}

std::string IngameGoodInfo::Title() const
{
    return engine::Localization::Instance().Translate(_titleLocalizationKey);
}

std::string IngameGoodInfo::Description() const
{
    return engine::Localization::Instance().Translate(_descriptionLocalizationKey);
}

} // namespace gridhold
