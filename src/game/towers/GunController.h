#pragma once

#include "content/units/GunBarrelConfig.h"
#include "game/common/GameplayObject.h"

#include <string>

namespace gridhold::engine {
class Node;
class ParticleSystem;
} // namespace gridhold::engine

namespace gridhold {

class BulletBaseController;
class ITarget;

// One barrel of a gun tower level: it sparkles at its muzzle and launches a projectile from the
// pools along the turret's heading. The kinds differ in what they launch and how they sparkle.
class GunController : public GameplayObject {
public:
    // `initialTime` is the part of the step that passed before the shot was due: the projectile
    // moves that far at once, so it starts where it would be by the step's end.
    void Fire(float damage, bool splashDamage, float splashDamageRange, int penetrationCount, ITarget& target,
              float rotation, float initialTime);

protected:
    GunController(const GunBarrelConfig& config, engine::ParticleSystem* sparklesParticleSystem);

    virtual void EmitSparkles();
    // The barrel's projectile from the pools, at the muzzle; null when the pool had none.
    virtual BulletBaseController* SpawnProjectile(engine::Vector3 position) = 0;

    std::string _projectile;
    bool _emitParticles;

private:
    engine::ParticleSystem* _sparklesParticleSystem;
    int _particlesCount;
};

} // namespace gridhold
