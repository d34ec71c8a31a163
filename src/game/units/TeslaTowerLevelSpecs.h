#pragma once

#include "game/units/TowerLevelSpecs.h"

namespace gridhold {

class TeslaTowerLevel;
class TeslaTowerUpgrade;

struct TeslaTowerLevelSpecs : TowerLevelSpecs {
    int Health = 0;
    // Damage per second to each target.
    float Damage = 0.0f;
    float Range = 0.0f;
    // Speed ratio of a hit enemy while it stays slowed, and how long the slow lasts.
    float SpeedModifier = 0.0f;
    float SpeedModifierDuration = 0.0f;
    int TargetsCount = 1;
    float HighTileRangeMultiplier = 1.0f;

    TeslaTowerLevelSpecs() = default;
    explicit TeslaTowerLevelSpecs(const TeslaTowerLevel& level);

    // Every enabled modifier of the upgrade but the build price, in field order.
    void ApplyUpgrade(const TeslaTowerUpgrade& upgrade);
};

} // namespace gridhold
