#pragma once

#include "content/TeleportUpgrade.h"
#include "content/UpgradableAbility.h"

namespace gridhold {

// A field on a road tile that sends every enemy touching it back.
class Teleport final : public UpgradableAbility<TeleportUpgrade> {
public:
    // Seconds the field stays.
    float Duration() const { return _duration; }
    // Carried into the specifications; the field itself deals no damage.
    int Damage() const { return _damage; }

private:
    friend class AbilityLoader;

    float _duration = 0.0f;
    int _damage = 0;
};

} // namespace gridhold
