/*
 * Makes the shared gun fire simple bullets; it stays open to derived barrels, which can change the
 * sparkles and keep this projectile.
 */
#pragma once

#include "game/towers/GunController.h"

namespace gridhold {

// Fires homing bullets.
class SimpleGunController : public GunController {
public:
    SimpleGunController(const GunBarrelConfig& config, engine::ParticleSystem* sparklesParticleSystem)
        : GunController(config, sparklesParticleSystem)
    {
    }

protected:
    BulletBaseController* SpawnProjectile(engine::Vector3 position) override;
};

} // namespace gridhold
