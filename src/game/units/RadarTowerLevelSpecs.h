#pragma once

#include "game/units/TowerLevelSpecs.h"

namespace gridhold {

class RadarTowerLevel;
class RadarTowerUpgrade;

struct RadarTowerLevelSpecs : TowerLevelSpecs {
    int Health = 0;
    float Range = 0.0f;
    // Percent by which the range of covered towers grows.
    float RangeBooster = 0.0f;

    RadarTowerLevelSpecs() = default;
    explicit RadarTowerLevelSpecs(const RadarTowerLevel& level);

    float RangeMultiplier() const { return 1.0f + RangeBooster / 100.0f; }

    // Every enabled modifier of the upgrade but the build price, in field order.
    void ApplyUpgrade(const RadarTowerUpgrade& upgrade);
};

} // namespace gridhold
