#pragma once

#include "content/research/UpgradeList.h"
#include "content/units/UnitLevel.h"

namespace gridhold {

// A tower level with the statistics every kind has and the upgrades that belong to it alone.
template <typename TUpgrade>
class TowerLevel : public UnitLevel {
public:
    int Health() const { return _health; }
    float Range() const { return _range; }
    const UpgradeList<TUpgrade>& Upgrades() const { return _upgrades; }

private:
    friend class UnitLoader;

    int _health = 0;
    float _range = 0.0f;
    UpgradeList<TUpgrade> _upgrades;
};

} // namespace gridhold
