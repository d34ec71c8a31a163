#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class LaserTowerUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const IntStatModifier& Health() const { return _health; }
    const IntStatModifier& BuildPrice() const { return _buildPrice; }
    const FloatStatModifier& Damage() const { return _damage; }
    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& DamageModifier() const { return _damageModifier; }
    const FloatStatModifier& DamageModifierDuration() const { return _damageModifierDuration; }

private:
    friend class UnitLoader;

    IntStatModifier _health;
    IntStatModifier _buildPrice;
    FloatStatModifier _damage;
    FloatStatModifier _range;
    FloatStatModifier _damageModifier;
    FloatStatModifier _damageModifierDuration;
};

} // namespace gridhold
