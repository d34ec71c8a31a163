#pragma once

#include "content/AirStrikeUpgrade.h"
#include "content/UpgradableAbility.h"

namespace gridhold {

// A plane crosses the map along the tapped tile's row and bombs a pattern of points.
class AirStrike final : public UpgradableAbility<AirStrikeUpgrade> {
public:
    // Damage of each bomb.
    float Damage() const { return _damage; }
    // Blast radius of each bomb, in world units.
    float Range() const { return _range; }
    // World units per second.
    float PlaneSpeed() const { return _planeSpeed; }

private:
    friend class AbilityLoader;

    float _damage = 0.0f;
    float _range = 0.0f;
    float _planeSpeed = 3.0f;
};

} // namespace gridhold
