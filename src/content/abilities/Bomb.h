#pragma once

#include "content/abilities/AreaDamageUpgrade.h"
#include "content/abilities/UpgradableAbility.h"

namespace gridhold {

// A bomb placed on a road tile that explodes after its fuse.
class Bomb final : public UpgradableAbility<BombUpgrade> {
public:
    // Fuse seconds from placing to explosion.
    float Timer() const { return _timer; }
    int Damage() const { return _damage; }
    float Range() const { return _range; }

private:
    friend class AbilityLoader;

    float _timer = 0.0f;
    int _damage = 0;
    float _range = 0.0f;
};

} // namespace gridhold
