/*
 * Reuses the ordinary gun and replaces only the step that spawns a projectile, so what leaves the
 * barrel can go on through enemies.
 */
#pragma once

#include "game/towers/GunController.h"

namespace gridhold {

// Fires bullets that pass through enemies.
class PenetrativeGunController final : public GunController {
public:
    PenetrativeGunController(const GunBarrelConfig& config, engine::ParticleSystem* sparklesParticleSystem)
        : GunController(config, sparklesParticleSystem)
    {
    }

protected:
    BulletBaseController* SpawnProjectile(engine::Vector3 position) override;
};

} // namespace gridhold
