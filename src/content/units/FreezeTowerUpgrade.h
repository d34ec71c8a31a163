#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class FreezeTowerUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const IntStatModifier& Health() const { return _health; }
    const IntStatModifier& BuildPrice() const { return _buildPrice; }
    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& EnemySpeedDecreaserMultiplier() const { return _enemySpeedDecreaserMultiplier; }

private:
    friend class UnitLoader;

    IntStatModifier _health;
    IntStatModifier _buildPrice;
    FloatStatModifier _range;
    FloatStatModifier _enemySpeedDecreaserMultiplier;
};

} // namespace gridhold
