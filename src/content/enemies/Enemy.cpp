/*
 * Looks up an enemy's texts by the keys it stores. The localization is passed in by the caller and
 * no text is kept, so each call gives what that object holds at the time.
 */
#include "content/enemies/Enemy.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Enemy::LocalizedName(const engine::Localization& localization) const
{
    return localization.Translate(_nameLocalizationKey);
}

std::string Enemy::LocalizedDescription(const engine::Localization& localization) const
{
    return localization.Translate(_descLocalizationKey);
}

std::string Enemy::LocalizedEncyclopediaDescription(const engine::Localization& localization) const
{
    return localization.Translate(_encyclopediaDescLocalizationKey);
}

std::string Enemy::LocalizedSpecDescription(const engine::Localization& localization) const
{
    return localization.Translate(_specDescLocalizationKey);
}

} // namespace gridhold
