#pragma once

#include "engine/core/Event.h"
#include "game/common/DamageType.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

// Anything a tower, a projectile or an ability can aim at and damage: enemies and destructible
// map objects.
class ITarget {
public:
    virtual ~ITarget() = default;

    // Raised when the target leaves play (dies, is despawned, is destroyed); aimers drop it then.
    virtual engine::Event<ITarget&>& Disabled() = 0;
    virtual bool IsTargetAlive() const = 0;
    // A teleporting target must not be aimed at.
    virtual bool IsTargetTeleporting() const = 0;
    virtual void TakeDamage(float damage, DamageType damageType, bool critical) = 0;
    // Its position is the aiming point.
    virtual engine::Node& GetNode() const = 0;
    // In world units.
    virtual float GetColliderRaduis() const = 0;
};

} // namespace gridhold
