/*
 * Composes the apply action id of a good and translates its title and description.
 */
#include "content/research/IngameGoodInfo.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string IngameGoodInfo::GetApplyActionId(std::string_view tileId) const
{
    // No separator is inserted: "apply" and tile "t4" give "applyt4".
    return _applyActionId + std::string(tileId);
}

std::string IngameGoodInfo::Title(const engine::Localization& localization) const
{
    return localization.Translate(_titleLocalizationKey);
}

std::string IngameGoodInfo::Description(const engine::Localization& localization) const
{
    return localization.Translate(_descriptionLocalizationKey);
}

} // namespace gridhold
