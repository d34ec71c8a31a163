/*
 * Takes a gun level's authored values and lets each bought upgrade rework them in turn, its damage
 * adjustments by enemy type and category included.
 */
#include "game/units/GunsTowerLevelSpecs.h"

#include "content/units/GunTowerLevel.h"
#include "content/units/GunTowerUpgrade.h"

namespace gridhold {

GunsTowerLevelSpecs::GunsTowerLevelSpecs(const GunTowerLevel& level)
    : TowerLevelSpecs(level),
      Health(level.Health()),
      Damage(level.Damage()),
      CustomDamageSettings(level.CustomDamageSetings()),
      DamageModifierSettings(level.GetDamageModifierSettings()),
      Firerate(level.Firerate()),
      Range(level.Range()),
      HighTileRangeMultiplier(level.HighTileRangeMultiplier()),
      SplashDamage(level.SplashDamage()),
      SplashDamageRange(level.SplashDamageRange()),
      Penetration(level.Penetration()),
      PenetrationCount(level.PenetrationCount())
{
}

void GunsTowerLevelSpecs::ApplyUpgrade(const GunTowerUpgrade& upgrade)
{
    Apply(upgrade.Health(), Health);
    Apply(upgrade.Damage(), Damage);
    // Entries merge by key instead of stacking: one for a type already listed replaces the earlier
    // one, so a level's own upgrade, applied after the common ones, wins. The flag is raised too,
    // for a level that came without custom settings.
    if (upgrade.CustomDamageSetings()) {
        CustomDamageSettings = true;
        DamageModifierSettings.Append(upgrade.GetDamageModifierSettings());
    }
    Apply(upgrade.Firerate(), Firerate);
    Apply(upgrade.Range(), Range);
    Apply(upgrade.SplashRange(), SplashDamageRange);
    // The upgrade's Penetration changes the count, not the flag of the same name.
    Apply(upgrade.Penetration(), PenetrationCount);
}

} // namespace gridhold
