/*
 * Flattens a side's enemy sets into one list and translates its name and description from the
 * stored keys.
 */
#include "content/levels/Side.h"

#include "content/enemies/EnemySet.h"
#include "engine/i18n/Localization.h"

namespace gridhold {

std::vector<const Enemy*> Side::GetEnemies() const
{
    std::vector<const Enemy*> enemies;
    // Each set pointer is dereferenced unchecked, so references must be resolved first.
    for (const EnemySet* set : _enemySets) {
        enemies.insert(enemies.end(), set->Enemies().begin(), set->Enemies().end());
    }
    return enemies;
}

std::string Side::LocalizedName(const engine::Localization& localization) const
{
    return localization.Translate(_nameLocalizationKey);
}

std::string Side::LocalizedDescription(const engine::Localization& localization) const
{
    return localization.Translate(_descLocalizationKey);
}

} // namespace gridhold
