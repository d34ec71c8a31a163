#pragma once

#include "content/units/FreezeTowerUpgrade.h"
#include "content/units/TowerLevel.h"

namespace gridhold {

class FreezeTowerLevel : public TowerLevel<FreezeTowerUpgrade> {
public:
    // Percent by which covered enemies are slowed.
    float SpeedDecreaser() const { return _speedDecreaser; }
    float SpeedMultiplier() const { return 1.0f - _speedDecreaser / 100.0f; }

private:
    friend class UnitLoader;

    float _speedDecreaser = 0.0f;
};

} // namespace gridhold
