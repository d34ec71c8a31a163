/*
 * Resolves a unit's deploy text and looks up its projectiles by template name.
 */
#include "content/units/Unit.h"

#include "engine/i18n/Localization.h"

#include <algorithm>

namespace gridhold {

std::string Unit::LocalizedDeployDescription(const engine::Localization& localization) const
{
    return localization.Translate(_deployDescLocalizationKey);
}

// Exact, case-sensitive match; the first entry wins and null means none. The pointer refers into
// _projectiles, so changing that vector can invalidate it.
const ProjectileConfig* Unit::FindProjectile(std::string_view projectileTemplate) const
{
    const auto found = std::find_if(_projectiles.begin(), _projectiles.end(),
                                    [&](const ProjectileConfig& projectile) { return projectile.Template == projectileTemplate; });
    return found != _projectiles.end() ? &*found : nullptr;
}

} // namespace gridhold
