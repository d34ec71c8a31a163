/*
 * Holds a tesla level's working statistics, starting from the authored values and altered by each
 * bought upgrade.
 */
#include "game/units/TeslaTowerLevelSpecs.h"

#include "content/units/TeslaTowerLevel.h"
#include "content/units/TeslaTowerUpgrade.h"

namespace gridhold {

// The level's mark values become the slow: its modifier is the speed ratio, its duration how long
// that lasts.
TeslaTowerLevelSpecs::TeslaTowerLevelSpecs(const TeslaTowerLevel& level)
    : TowerLevelSpecs(level),
      Health(level.Health()),
      Damage(level.Damage()),
      Range(level.Range()),
      SpeedModifier(level.MarkModifier()),
      SpeedModifierDuration(level.MarkDuration()),
      TargetsCount(level.TargetsCount()),
      HighTileRangeMultiplier(level.HighTileRangeMultiplier())
{
}

void TeslaTowerLevelSpecs::ApplyUpgrade(const TeslaTowerUpgrade& upgrade)
{
    Apply(upgrade.Health(), Health);
    Apply(upgrade.Damage(), Damage);
    Apply(upgrade.Range(), Range);
    Apply(upgrade.SpeedModifier(), SpeedModifier);
    Apply(upgrade.SpeedModifierDuration(), SpeedModifierDuration);
    // The names differ by one letter: the upgrade's TargetCount changes TargetsCount here.
    Apply(upgrade.TargetCount(), TargetsCount);
}

} // namespace gridhold
