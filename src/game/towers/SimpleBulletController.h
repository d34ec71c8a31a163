#pragma once

#include "game/towers/BulletBaseController.h"

namespace gridhold {

// A bullet that homes on its target and hits it once. When the target leaves play or starts a
// teleport, the bullet flies on to where it saw the target last and vanishes there unspent.
class SimpleBulletController : public BulletBaseController {
public:
    SimpleBulletController() = default;
    explicit SimpleBulletController(const ProjectileConfig& config) : BulletBaseController(config) {}

protected:
    void Fly(float deltaTime) override;
    void ReturnToPool() override;
};

} // namespace gridhold
