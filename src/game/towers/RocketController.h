#pragma once

#include "game/towers/BulletBaseController.h"

namespace gridhold {

// A homing rocket that turns its nose after its target. It chases a teleporting target and gives
// up only when the target leaves play. It shares the registry's bullet list with the bullets.
class RocketController : public BulletBaseController {
public:
    RocketController() = default;
    explicit RocketController(const ProjectileConfig& config) : BulletBaseController(config) {}

protected:
    void Fly(float deltaTime) override;
    void ReturnToPool() override;
};

} // namespace gridhold
