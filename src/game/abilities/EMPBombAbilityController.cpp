/*
 * Caches the researched values when the specs are read and returns the fuse time. The blast then
 * puts each enemy in reach through energy damage, firearm damage and freezing, in that order, as
 * long as it survives.
 */
#include "game/abilities/EMPBombAbilityController.h"

#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/abilities/EnemiesInReach.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

float EMPBombAbilityController::ReadSpecs()
{
    const EMPBombSpecs& specs = _unitsPool->GetAbilitySpecs().CachedSpecs(_abilityConfig);
    _damage = specs.Damage;
    _shieldDamage = specs.ShieldDamage;
    _range = specs.Range;
    _freezingDuration = specs.FreezingDuration;
    return specs.Timer;
}

void EMPBombAbilityController::HitEnemies(engine::Vector2 centre)
{
    // With a range of 3, an enemy exactly 3 away is still hit.
    EnemiesInReach::ForEach(Units().GetActiveEnemies(), centre, _range, EnemiesInReach::Edge::Included,
                            [this](EnemyBaseController& enemy) {
                                // An enemy the first hit killed must not die a second time.
                                enemy.TakeDamage(_shieldDamage, DamageType::Energy, false);
                                if (enemy.IsTargetAlive()) {
                                    enemy.TakeDamage(_damage, DamageType::Firearm, false);
                                }
                                // Asked again because the firearm hit may have killed an enemy
                                // that survived the energy hit.
                                if (enemy.IsTargetAlive()) {
                                    enemy.FreezeForSeconds(_freezingDuration);
                                }
                            });
}

} // namespace gridhold
