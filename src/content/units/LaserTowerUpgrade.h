/*
 * Adds three float modifiers to a tower upgrade, filled by the friend UnitLoader and read through
 * const references. Its constructors are those inherited from TowerUpgrade.
 */
#pragma once

#include "content/units/TowerUpgrade.h"

namespace gridhold {

class LaserTowerUpgrade : public TowerUpgrade {
public:
    using TowerUpgrade::TowerUpgrade;

    const FloatStatModifier& Damage() const { return _damage; }
    const FloatStatModifier& DamageModifier() const { return _damageModifier; }
    const FloatStatModifier& DamageModifierDuration() const { return _damageModifierDuration; }

private:
    friend class UnitLoader;

    FloatStatModifier _damage;
    FloatStatModifier _damageModifier;
    FloatStatModifier _damageModifierDuration;
};

} // namespace gridhold
