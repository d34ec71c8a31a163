/*
 * Copies duration and range from the config at construction; the blast freezes each surface enemy
 * in reach, then empties its shield if one is active.
 */
#include "game/abilities/EMPBombBoosterController.h"

#include "content/abilities/BoosterControllerConfig.h"
#include "game/abilities/EnemiesInReach.h"

namespace gridhold {

EMPBombBoosterController::EMPBombBoosterController(const BoosterControllerConfig& config, Parts parts)
    : TimedBombBoosterController(std::move(parts), config.Timer), _duration(config.Duration), _range(config.Range)
{
}

void EMPBombBoosterController::HitEnemies(engine::Vector2 centre)
{
    EnemiesInReach::ForEach(Units().GetActiveEnemies(), centre, _range, EnemiesInReach::Edge::Included,
                            [this](EnemyBaseController& enemy) {
                                enemy.FreezeForSeconds(_duration);
                                // The multiplier scales energy damage against the shield, so it is
                                // divided out: a shield of 30 with a multiplier of 1.5 needs 20
                                // energy.
                                if (enemy.HasActiveShield()) {
                                    // Exactly the energy that takes the shield's remainder.
                                    enemy.TakeDamage(enemy.CurrentShield() / enemy.ShieldEnergyDamageMultiplier(),
                                                     DamageType::Energy, false);
                                }
                            });
}

} // namespace gridhold
