#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

// An upgrade of an ability that damages everything within a range of where it strikes.
class AreaDamageUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& Damage() const { return _damage; }

private:
    friend class AbilityLoader;

    FloatStatModifier _range;
    FloatStatModifier _damage;
};

using AirStrikeUpgrade = AreaDamageUpgrade;
using BombUpgrade = AreaDamageUpgrade;

} // namespace gridhold
