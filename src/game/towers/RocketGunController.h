/*
 * Makes the shared gun fire rockets by overriding just the choice of projectile; configuration and
 * sparkles are passed on to the base class.
 */
#pragma once

#include "game/towers/GunController.h"

namespace gridhold {

// Fires homing rockets.
class RocketGunController final : public GunController {
public:
    RocketGunController(const GunBarrelConfig& config, engine::ParticleSystem* sparklesParticleSystem)
        : GunController(config, sparklesParticleSystem)
    {
    }

protected:
    BulletBaseController* SpawnProjectile(engine::Vector3 position) override;
};

} // namespace gridhold
