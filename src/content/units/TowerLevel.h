#pragma once

#include "content/units/UnitLevel.h"
#include "content/research/UpgradeList.h"

namespace gridhold {

// A tower level with the upgrades that belong to it alone.
template <typename TUpgrade>
class TowerLevel : public UnitLevel {
public:
    const UpgradeList<TUpgrade>& Upgrades() const { return _upgrades; }

private:
    friend class UnitLoader;

    UpgradeList<TUpgrade> _upgrades;
};

} // namespace gridhold
