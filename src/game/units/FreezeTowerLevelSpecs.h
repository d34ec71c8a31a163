#pragma once

#include "game/units/TowerLevelSpecs.h"

namespace gridhold {

class FreezeTowerLevel;
class FreezeTowerUpgrade;

struct FreezeTowerLevelSpecs : TowerLevelSpecs {
    int Health = 0;
    float Range = 0.0f;
    // Percent by which covered enemies are slowed.
    float SpeedDecreaser = 0.0f;

    FreezeTowerLevelSpecs() = default;
    explicit FreezeTowerLevelSpecs(const FreezeTowerLevel& level);

    float SpeedMultiplier() const { return 1.0f - SpeedDecreaser / 100.0f; }

    // Every enabled modifier of the upgrade but the build price, in field order.
    void ApplyUpgrade(const FreezeTowerUpgrade& upgrade);
};

} // namespace gridhold
