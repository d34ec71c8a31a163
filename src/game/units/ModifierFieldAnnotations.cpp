/*
 * Keeps one table of how each modifier field of the tower upgrades is presented, and looks entries
 * up by upgrade kind and field name. The helpers fill in what entries share, so a row of the table
 * states only its names and its absolute unit. The table is built on the first lookup and not
 * changed afterwards.
 */
#include "game/units/ModifierFieldAnnotations.h"

#include <algorithm>
#include <vector>

namespace gridhold {

namespace {

// A relative change below -100 % would turn a statistic negative.
constexpr float LowestPercent = -100.0f;

// Gives each entry the same relative side, a percent with a lower bound and no upper one. The two
// names are kept as views, so they must outlive the table; string literals do.
ModifierFieldAnnotations Field(std::string_view kind, std::string_view field, ModifierAnnotation absolute)
{
    return {kind, field, std::move(absolute), ModifierAnnotation::WithMin(ModifierType::Relative, "%", LowestPercent)};
}

ModifierFieldAnnotations Amount(std::string_view kind, std::string_view field, std::string suffix)
{
    return Field(kind, field, ModifierAnnotation::Suffix(ModifierType::Absolute, std::move(suffix)));
}

std::vector<ModifierFieldAnnotations> BuildTable()
{
    // For statistics that are percents themselves: their absolute change is in percent too, and is
    // bounded on both sides, from -100 to 100.
    const auto percentPoints = [](std::string_view kind, std::string_view field) {
        return Field(kind, field, ModifierAnnotation::WithRange(ModifierType::Absolute, "%", LowestPercent, 100.0f));
    };
    std::vector<ModifierFieldAnnotations> table;
    // These three fields exist for each of the five kinds, which makes 15 rows before the specific
    // ones.
    for (std::string_view kind :
         {"GunTowerUpgrade", "LaserTowerUpgrade", "TeslaTowerUpgrade", "FreezeTowerUpgrade", "RadarTowerUpgrade"}) {
        table.push_back(Amount(kind, "Health", "hp"));
        table.push_back(Amount(kind, "BuildPrice", "$"));
        table.push_back(Amount(kind, "Range", "units"));
    }
    table.push_back(Amount("GunTowerUpgrade", "Damage", "dmg"));
    table.push_back(Amount("GunTowerUpgrade", "Firerate", "shots/min"));
    table.push_back(Amount("GunTowerUpgrade", "SplashRange", "units"));
    table.push_back(Amount("GunTowerUpgrade", "Penetration", "enemies"));
    table.push_back(Amount("LaserTowerUpgrade", "Damage", "dmg/s"));
    table.push_back(Amount("LaserTowerUpgrade", "DamageModifier", "x"));
    table.push_back(Amount("LaserTowerUpgrade", "DamageModifierDuration", "s"));
    table.push_back(Amount("TeslaTowerUpgrade", "Damage", "dmg/s"));
    table.push_back(Amount("TeslaTowerUpgrade", "SpeedModifier", "x"));
    table.push_back(Amount("TeslaTowerUpgrade", "SpeedModifierDuration", "s"));
    table.push_back(Amount("TeslaTowerUpgrade", "TargetCount", "targets"));
    table.push_back(percentPoints("FreezeTowerUpgrade", "EnemySpeedDecreaserMultiplier"));
    table.push_back(percentPoints("RadarTowerUpgrade", "RangeBooster"));
    return table;
}

} // namespace

const ModifierFieldAnnotations* ModifierFieldAnnotations::Find(std::string_view upgradeKind, std::string_view field)
{
    // Entries are handed out by pointer, so the vector must stay unchanged once built: growing it
    // could move them.
    static const std::vector<ModifierFieldAnnotations> table = BuildTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const ModifierFieldAnnotations& entry) {
        return entry.UpgradeKind == upgradeKind && entry.Field == field;
    });
    return found != table.end() ? &*found : nullptr;
}

} // namespace gridhold
