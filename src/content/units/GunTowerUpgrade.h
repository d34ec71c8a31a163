/*
 * Describes how an upgrade changes a gun tower, mostly as modifiers rather than final values.
 * UnitLoader fills the fields, and the accessors hand out const references that stay valid only as
 * long as the upgrade lives.
 */
#pragma once

#include "content/research/DamageModifierSettings.h"
#include "content/units/TowerUpgrade.h"

namespace gridhold {

class GunTowerUpgrade : public TowerUpgrade {
public:
    using TowerUpgrade::TowerUpgrade;

    const FloatStatModifier& Damage() const { return _damage; }
    // When set, the upgrade's damage settings are merged into the level's.
    bool CustomDamageSetings() const { return _customDamageSetings; }
    const DamageModifierSettings& GetDamageModifierSettings() const { return _damageModifierSettings; }
    const FloatStatModifier& Firerate() const { return _firerate; }
    const FloatStatModifier& SplashRange() const { return _splashRange; }
    // Penetration is counted in whole numbers on the level, hence the integer modifier here.
    const IntStatModifier& Penetration() const { return _penetration; }

private:
    friend class UnitLoader;

    FloatStatModifier _damage;
    bool _customDamageSetings = false;
    DamageModifierSettings _damageModifierSettings;
    FloatStatModifier _firerate;
    FloatStatModifier _splashRange;
    IntStatModifier _penetration;
};

} // namespace gridhold
