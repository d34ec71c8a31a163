#pragma once

#include "content/research/DamageModifierSettings.h"
#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class GunTowerUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const IntStatModifier& Health() const { return _health; }
    const IntStatModifier& BuildPrice() const { return _buildPrice; }
    const FloatStatModifier& Damage() const { return _damage; }
    // When set, the upgrade's damage settings are merged into the level's.
    bool CustomDamageSetings() const { return _customDamageSetings; }
    const DamageModifierSettings& GetDamageModifierSettings() const { return _damageModifierSettings; }
    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& Firerate() const { return _firerate; }
    const FloatStatModifier& SplashRange() const { return _splashRange; }
    const IntStatModifier& Penetration() const { return _penetration; }

private:
    friend class UnitLoader;

    IntStatModifier _health;
    IntStatModifier _buildPrice;
    FloatStatModifier _damage;
    bool _customDamageSetings = false;
    DamageModifierSettings _damageModifierSettings;
    FloatStatModifier _range;
    FloatStatModifier _firerate;
    FloatStatModifier _splashRange;
    IntStatModifier _penetration;
};

} // namespace gridhold
