/*
 * Fires one barrel: it sparkles, takes a projectile from the derived class's spawn hook and hands
 * it heading, target and initial time.
 */
#include "game/towers/GunController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "game/towers/BulletBaseController.h"

namespace gridhold {

GunController::GunController(const GunBarrelConfig& config, engine::ParticleSystem* sparklesParticleSystem)
    : _projectile(config.Projectile),
      _emitParticles(config.EmitParticles),
      _sparklesParticleSystem(sparklesParticleSystem),
      _particlesCount(config.ParticlesCount)
{
}

void GunController::EmitSparkles()
{
    if (_emitParticles && _sparklesParticleSystem != nullptr) {
        _sparklesParticleSystem->Emit(_particlesCount);
    }
}

void GunController::Fire(float damage, bool splashDamage, float splashDamageRange, int penetrationCount,
                         ITarget& target, float rotation, float initialTime)
{
    // The sparkles come before the spawn, so they show even when no projectile could be had.
    EmitSparkles();
    BulletBaseController* projectile = SpawnProjectile(CachedNode().GetPosition());
    if (projectile == nullptr) {
        return;
    }
    // Heading and target are in place before the initial time, which stands for flight already
    // made along them.
    projectile->CachedNode().SetRotation(rotation);
    projectile->SetTarget(target, damage, splashDamage, splashDamageRange, penetrationCount);
    projectile->SetInitialTime(initialTime);
}

} // namespace gridhold
