#pragma once

#include "content/abilities/AreaDamageUpgrade.h"
#include "content/abilities/UpgradableAbility.h"
#include "engine/core/Vector.h"

#include <vector>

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
    // Where the bombs fall, as offsets from the centre of the tapped tile, in flight order.
    const std::vector<engine::Vector2>& BombDropPoints() const { return _bombDropPoints; }

private:
    friend class AbilityLoader;

    float _damage = 0.0f;
    float _range = 0.0f;
    float _planeSpeed = 3.0f;
    std::vector<engine::Vector2> _bombDropPoints;
};

} // namespace gridhold
