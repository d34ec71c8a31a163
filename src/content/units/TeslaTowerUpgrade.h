/*
 * Extends the common tower upgrade with modifiers for the Tesla beam's damage, slowing mark and
 * number of targets, filled in by UnitLoader.
 */
#pragma once

#include "content/units/TowerUpgrade.h"

namespace gridhold {

class TeslaTowerUpgrade : public TowerUpgrade {
public:
    using TowerUpgrade::TowerUpgrade;

    const FloatStatModifier& Damage() const { return _damage; }
    const FloatStatModifier& SpeedModifier() const { return _speedModifier; }
    const FloatStatModifier& SpeedModifierDuration() const { return _speedModifierDuration; }
    const IntStatModifier& TargetCount() const { return _targetCount; }

private:
    friend class UnitLoader;

    FloatStatModifier _damage;
    FloatStatModifier _speedModifier;
    FloatStatModifier _speedModifierDuration;
    // An integer modifier, since it changes a number of targets.
    IntStatModifier _targetCount;
};

} // namespace gridhold
