#pragma once

#include "content/abilities/EMPBombUpgrade.h"
#include "content/abilities/UpgradableAbility.h"

namespace gridhold {

// A bomb that breaks shields, deals firearm damage and freezes the enemies around it.
class EMPBomb final : public UpgradableAbility<EMPBombUpgrade> {
public:
    float Timer() const { return _timer; }
    // Seconds hit enemies stay frozen.
    float FreezingDuration() const { return _freezingDuration; }
    int Damage() const { return _damage; }
    // Energy damage, which hits shields.
    int ShieldDamage() const { return _shieldDamage; }
    float Range() const { return _range; }

private:
    friend class AbilityLoader;

    float _timer = 0.0f;
    float _freezingDuration = 0.0f;
    int _damage = 0;
    int _shieldDamage = 0;
    float _range = 0.0f;
};

} // namespace gridhold
