#pragma once

#include "game/towers/SimpleGunController.h"

#include <vector>

namespace gridhold {

// A bullet barrel that, when its own muzzle does not sparkle, sparkles on several points (a
// double muzzle). It fires one bullet per shot.
class SimpleDoubleGunController final : public SimpleGunController {
public:
    SimpleDoubleGunController(const GunBarrelConfig& config, engine::ParticleSystem* sparklesParticleSystem,
                              std::vector<engine::ParticleSystem*> sparklesParticleSystems);

protected:
    void EmitSparkles() override;

private:
    std::vector<engine::ParticleSystem*> _sparklesParticleSystems;
    int _particlesMultipleCount;
};

} // namespace gridhold
