/*
 * Passes the current level's damage, slowdown and target count to the shared targeting code and
 * stores its health.
 */
#include "game/towers/TeslaTowerController.h"

namespace gridhold {

void TeslaTowerController::ApplyTowerSpecs()
{
    const TeslaTowerLevelSpecs& specs = CurrentSpecs();
    _health = specs.Health;
    ApplyTargetingSpecs(specs.Damage, specs.SpeedModifier, specs.SpeedModifierDuration, specs.TargetsCount);
}

} // namespace gridhold
