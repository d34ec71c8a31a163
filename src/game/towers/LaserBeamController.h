#pragma once

#include "game/common/GameplayObject.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

class ITarget;
class LineBasedLaser;

// One beam of a laser level: it burns its target with energy and marks an armoured enemy so that
// firearm damage hurts it more for a while; the mark is renewed by every step the beam stays on.
class LaserBeamController final : public GameplayObject {
public:
    LaserBeamController(engine::Node& laserStartPosition, LineBasedLaser& laser);

    void Activate() override;
    void Deactivate() override;
    void Fire(float damage, float damageModifier, float damageModifierDuration, ITarget& target);

private:
    engine::Node* _laserStartPosition;
    LineBasedLaser* _laser;
};

} // namespace gridhold
