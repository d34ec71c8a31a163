/*
 * Joins tile action ids and looks up an ability's texts by key on each call, keeping no translated
 * copy in the ability.
 */
#include "content/Ability.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Ability::GetApplyActionId(std::string_view tileId) const
{
    // An apply id "drop" and tile "t7" give "drop_t7"; an empty tile id still leaves the trailing
    // underscore.
    return _applyActionId + "_" + std::string(tileId);
}

std::string Ability::LocalizedName() const
{
    return engine::Localization::Instance().Translate(_nameLocalizationKey);
}

std::string Ability::LocalizedDescription() const
{
    return engine::Localization::Instance().Translate(_descLocalizationKey);
}

std::string Ability::LocalizedEncyclopediaName() const
{
    return engine::Localization::Instance().Translate(_encyclopediaNameLocalizationKey);
}

std::string Ability::LocalizedEncyclopediaDescription() const
{
    return engine::Localization::Instance().Translate(_encyclopediaDescLocalizationKey);
}

} // namespace gridhold
