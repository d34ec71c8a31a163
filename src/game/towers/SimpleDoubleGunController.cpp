/*
 * Chooses between two muzzle effects for a shot: the base barrel's own sparkles or a burst from
 * each of several particle systems. The systems are held by plain pointer and must outlive the
 * barrel.
 */
#include "game/towers/SimpleDoubleGunController.h"

#include "engine/render/ParticleSystem.h"

namespace gridhold {

SimpleDoubleGunController::SimpleDoubleGunController(const GunBarrelConfig& config,
                                                     engine::ParticleSystem* sparklesParticleSystem,
                                                     std::vector<engine::ParticleSystem*> sparklesParticleSystems)
    : SimpleGunController(config, sparklesParticleSystem),
      _sparklesParticleSystems(std::move(sparklesParticleSystems)),
      _particlesMultipleCount(config.MultipleParticlesCount)
{
}

void SimpleDoubleGunController::EmitSparkles()
{
    if (_emitParticles) {
        SimpleGunController::EmitSparkles();
    } else {
        // Each system emits the full count, so two systems with a count of 5 give 10 particles; an
        // empty list gives none.
        for (engine::ParticleSystem* system : _sparklesParticleSystems) {
            system->Emit(_particlesMultipleCount);
        }
    }
}

} // namespace gridhold
