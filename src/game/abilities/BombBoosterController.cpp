/*
 * Copies damage and range from the config at construction, then strikes two registry lists with
 * one shared action, surface enemies first.
 */
#include "game/abilities/BombBoosterController.h"

#include "content/abilities/BoosterControllerConfig.h"
#include "game/abilities/EnemiesInReach.h"

namespace gridhold {

BombBoosterController::BombBoosterController(const BoosterControllerConfig& config, Parts parts)
    : TimedBombBoosterController(std::move(parts), config.Timer), _damage(config.Damage), _range(config.Range)
{
}

void BombBoosterController::HitEnemies(engine::Vector2 centre)
{
    const auto hit = [this](EnemyBaseController& enemy) { enemy.TakeDamage(_damage, DamageType::Firearm, false); };
    EnemiesInReach::ForEach(Units().GetActiveEnemies(), centre, _range, EnemiesInReach::Edge::Included, hit);
    // Aircraft are kept in their own list, so they need a second walk with the same range and edge
    // rule.
    EnemiesInReach::ForEach(Units().GetActiveAirEnemies(), centre, _range, EnemiesInReach::Edge::Included, hit);
}

} // namespace gridhold
