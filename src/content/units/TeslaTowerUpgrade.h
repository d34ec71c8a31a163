#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class TeslaTowerUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const IntStatModifier& Health() const { return _health; }
    const IntStatModifier& BuildPrice() const { return _buildPrice; }
    const FloatStatModifier& Damage() const { return _damage; }
    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& SpeedModifier() const { return _speedModifier; }
    const FloatStatModifier& SpeedModifierDuration() const { return _speedModifierDuration; }
    const IntStatModifier& TargetCount() const { return _targetCount; }

private:
    friend class UnitLoader;

    IntStatModifier _health;
    IntStatModifier _buildPrice;
    FloatStatModifier _damage;
    FloatStatModifier _range;
    FloatStatModifier _speedModifier;
    FloatStatModifier _speedModifierDuration;
    IntStatModifier _targetCount;
};

} // namespace gridhold
