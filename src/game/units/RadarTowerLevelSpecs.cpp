/*
 * Copies a radar level's authored values into a specification and applies bought research to them.
 */
#include "game/units/RadarTowerLevelSpecs.h"

#include "content/units/RadarTowerLevel.h"
#include "content/units/RadarTowerUpgrade.h"

namespace gridhold {

RadarTowerLevelSpecs::RadarTowerLevelSpecs(const RadarTowerLevel& level)
    : TowerLevelSpecs(level), Health(level.Health()), Range(level.Range()), RangeBooster(level.RangeBooster())
{
}

void RadarTowerLevelSpecs::ApplyUpgrade(const RadarTowerUpgrade& upgrade)
{
    Apply(upgrade.Health(), Health);
    Apply(upgrade.Range(), Range);
    // Stays a percent; RangeMultiplier() converts it when asked, so 25 gives 1.25.
    Apply(upgrade.RangeBooster(), RangeBooster);
}

} // namespace gridhold
