/*
 * Extends the common tower upgrade with a modifier for the radar's range boost, filled in by
 * UnitLoader.
 */
#pragma once

#include "content/units/TowerUpgrade.h"

namespace gridhold {

class RadarTowerUpgrade : public TowerUpgrade {
public:
    using TowerUpgrade::TowerUpgrade;

    const FloatStatModifier& RangeBooster() const { return _rangeBooster; }

private:
    friend class UnitLoader;

    FloatStatModifier _rangeBooster;
};

} // namespace gridhold
