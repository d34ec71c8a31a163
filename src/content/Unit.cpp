/*
 * Supplies a unit's translated texts, projectile lookup and generated text keys. Texts are
 * translated from the stored keys on each call, and no result is cached here.
 */
#include "content/Unit.h"

#include "content/LocalizationIds.h"
#include "engine/i18n/Localization.h"

#include <algorithm>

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

const ProjectileConfig* Unit::FindProjectile(std::string_view projectileTemplate) const
{
    const auto found = std::find_if(_projectiles.begin(), _projectiles.end(),
                                    [&](const ProjectileConfig& projectile) { return projectile.Template == projectileTemplate; });
    // The first match wins, and null means none. The pointer aims into the unit's own vector, so
    // changing that vector can invalidate it.
    return found != _projectiles.end() ? &*found : nullptr;
}

void Unit::GenerateLocalizationIds()
{
    // Needs _id set first: "gun" leads to UNIT_NAME_GUN. The deploy and encyclopedia keys are not
    // touched.
    AssignKeyIfTranslated(_nameLocalizationKey, "UNIT_NAME_" + ToUpper(_id), "name");
    AssignKeyIfTranslated(_descLocalizationKey, "UNIT_DESC_" + ToUpper(_id), "description");
}

} // namespace gridhold
