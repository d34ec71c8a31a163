/*
 * Holds a laser level's working statistics: authored values first, then the changes of each bought
 * upgrade.
 */
#include "game/units/LaserTowerLevelSpecs.h"

#include "content/units/LaserTowerLevel.h"
#include "content/units/LaserTowerUpgrade.h"

namespace gridhold {

// The level's mark modifier and mark duration become DamageModifier and DamageModifierDuration
// here, the names the upgrade uses for them too.
LaserTowerLevelSpecs::LaserTowerLevelSpecs(const LaserTowerLevel& level)
    : TowerLevelSpecs(level),
      Health(level.Health()),
      Damage(level.Damage()),
      Range(level.Range()),
      DamageModifier(level.MarkModifier()),
      DamageModifierDuration(level.MarkDuration()),
      TargetsCount(level.TargetsCount()),
      HighTileRangeMultiplier(level.HighTileRangeMultiplier())
{
}

// TargetsCount and HighTileRangeMultiplier have no modifier here and keep the level's values.
void LaserTowerLevelSpecs::ApplyUpgrade(const LaserTowerUpgrade& upgrade)
{
    Apply(upgrade.Health(), Health);
    Apply(upgrade.Damage(), Damage);
    Apply(upgrade.Range(), Range);
    Apply(upgrade.DamageModifier(), DamageModifier);
    Apply(upgrade.DamageModifierDuration(), DamageModifierDuration);
}

} // namespace gridhold
