/*
 * Adds one modifier to a tower upgrade, readable by everyone but written only through the friend
 * UnitLoader.
 */
#pragma once

#include "content/units/TowerUpgrade.h"

namespace gridhold {

class FreezeTowerUpgrade : public TowerUpgrade {
public:
    using TowerUpgrade::TowerUpgrade;

    const FloatStatModifier& EnemySpeedDecreaserMultiplier() const { return _enemySpeedDecreaserMultiplier; }

private:
    friend class UnitLoader;

    FloatStatModifier _enemySpeedDecreaserMultiplier;
};

} // namespace gridhold
