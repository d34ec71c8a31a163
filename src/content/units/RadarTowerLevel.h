#pragma once

#include "content/units/RadarTowerUpgrade.h"
#include "content/units/TowerLevel.h"

namespace gridhold {

class RadarTowerLevel : public TowerLevel<RadarTowerUpgrade> {
public:
    // Percent by which the range of covered towers grows.
    float RangeBooster() const { return _rangeBooster; }
    float RangeMultiplier() const { return 1.0f + _rangeBooster / 100.0f; }

private:
    friend class UnitLoader;

    float _rangeBooster = 0.0f;
};

} // namespace gridhold
