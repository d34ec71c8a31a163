#pragma once

#include "content/units/FreezeTowerUpgrade.h"
#include "content/units/TowerLevel.h"

namespace gridhold {

class FreezeTowerLevel : public TowerLevel<FreezeTowerUpgrade> {
public:
    int Health() const { return _health; }
    float Range() const { return _range; }
    // Percent by which covered enemies are slowed.
    float SpeedDecreaser() const { return _speedDecreaser; }
    float SpeedMultiplier() const { return 1.0f - _speedDecreaser / 100.0f; }

private:
    friend class UnitLoader;

    int _health = 0;
    float _range = 0.0f;
    float _speedDecreaser = 0.0f;
};

} // namespace gridhold
