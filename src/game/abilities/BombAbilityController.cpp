/*
 * Caches damage and range when the specs are read and returns the fuse time; the blast then relies
 * on those cached values.
 */
#include "game/abilities/BombAbilityController.h"

#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/abilities/EnemiesInReach.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

float BombAbilityController::ReadSpecs()
{
    const BombSpecs& specs = _unitsPool->GetAbilitySpecs().CachedSpecs(_abilityConfig);
    _damage = specs.Damage;
    _range = specs.Range;
    return specs.Timer;
}

void BombAbilityController::HitEnemies(engine::Vector2 centre)
{
    // With a range of 2, an enemy 1.9 away is hit and one exactly 2 away is not.
    EnemiesInReach::ForEach(Units().GetActiveEnemies(), centre, _range, EnemiesInReach::Edge::Excluded,
                            [this](EnemyBaseController& enemy) { enemy.TakeDamage(_damage, DamageType::Firearm, false); });
}

} // namespace gridhold
