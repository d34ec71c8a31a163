/*
 * Copies a freeze level's authored values into a specification that bought research then changes
 * in place, leaving the authored level untouched.
 */
#include "game/units/FreezeTowerLevelSpecs.h"

#include "content/units/FreezeTowerLevel.h"
#include "content/units/FreezeTowerUpgrade.h"

namespace gridhold {

FreezeTowerLevelSpecs::FreezeTowerLevelSpecs(const FreezeTowerLevel& level)
    : TowerLevelSpecs(level), Health(level.Health()), Range(level.Range()), SpeedDecreaser(level.SpeedDecreaser())
{
}

void FreezeTowerLevelSpecs::ApplyUpgrade(const FreezeTowerUpgrade& upgrade)
{
    Apply(upgrade.Health(), Health);
    Apply(upgrade.Range(), Range);
    // Changes the percent itself; SpeedMultiplier() derives from it on each call, so 40 gives 0.6.
    Apply(upgrade.EnemySpeedDecreaserMultiplier(), SpeedDecreaser);
}

} // namespace gridhold
