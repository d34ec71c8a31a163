#pragma once

#include "game/units/TowerLevelSpecs.h"

namespace gridhold {

class LaserTowerLevel;
class LaserTowerUpgrade;

struct LaserTowerLevelSpecs : TowerLevelSpecs {
    int Health = 0;
    // Damage per second to each target.
    float Damage = 0.0f;
    float Range = 0.0f;
    // Firearm damage factor of the mark left on armoured enemies, and how long it lasts.
    float DamageModifier = 0.0f;
    float DamageModifierDuration = 0.0f;
    int TargetsCount = 1;
    float HighTileRangeMultiplier = 1.0f;

    LaserTowerLevelSpecs() = default;
    explicit LaserTowerLevelSpecs(const LaserTowerLevel& level);

    // Every enabled modifier of the upgrade but the build price, in field order.
    void ApplyUpgrade(const LaserTowerUpgrade& upgrade);
};

} // namespace gridhold
