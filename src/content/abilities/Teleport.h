#pragma once

#include "content/abilities/TeleportUpgrade.h"
#include "content/abilities/UpgradableAbility.h"

namespace gridhold {

// A field on a road tile that sends every enemy touching it back.
class Teleport final : public UpgradableAbility<TeleportUpgrade> {
public:
    // Seconds the field stays.
    float Duration() const { return _duration; }
    // Carried into the specifications; the field itself deals no damage.
    int Damage() const { return _damage; }
    // Added to an enemy's collision radius when the field tests whether it touches the enemy.
    float Radius() const { return _radius; }

private:
    friend class AbilityLoader;

    float _duration = 0.0f;
    int _damage = 0;
    float _radius = 0.1f;
};

} // namespace gridhold
