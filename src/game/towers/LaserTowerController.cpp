/*
 * Copies the current level's health and passes its shot values and target count to the targeting
 * base.
 */
#include "game/towers/LaserTowerController.h"

namespace gridhold {

void LaserTowerController::ApplyTowerSpecs()
{
    const LaserTowerLevelSpecs& specs = CurrentSpecs();
    _health = specs.Health;
    ApplyTargetingSpecs(specs.Damage, specs.DamageModifier, specs.DamageModifierDuration, specs.TargetsCount);
}

} // namespace gridhold
