#include "content/enemies/Enemy.h"

#include "engine/i18n/Localization.h"

namespace gridhold {

std::string Enemy::LocalizedName() const
{
    return engine::Localization::Instance().Translate(_nameLocalizationKey);
}

std::string Enemy::LocalizedDescription() const
{
    return engine::Localization::Instance().Translate(_descLocalizationKey);
}

std::string Enemy::LocalizedEncyclopediaDescription() const
{
    return engine::Localization::Instance().Translate(_encyclopediaDescLocalizationKey);
}

std::string Enemy::LocalizedSpecDescription() const
{
    return engine::Localization::Instance().Translate(_specDescLocalizationKey);
}

} // namespace gridhold
