#pragma once

#include "content/units/ProjectileConfig.h"
#include "engine/core/Vector.h"
#include "game/common/GameplayObject.h"

#include <string>

namespace gridhold::engine {
class Node;
class SpriteRenderer;
class TrailRenderer;
} // namespace gridhold::engine

namespace gridhold {

class ITarget;

// Base of the projectiles. A barrel spawns one from the pools and hands it its shot; the units
// registry moves it every step until it hits, reaches where its target was last seen, or leaves
// the map, and it then goes back to its pool with a small explosion.
class BulletBaseController : public GameplayObject {
public:
    // One fixed step of flight.
    virtual void UpdateBullet();
    // A projectile gets its state from the shot that fires it, so a respawn has nothing to reset.
    virtual void Respawn() {}

    // The shot: what to home on and what the hit deals.
    virtual void SetTarget(ITarget& target, float damage, bool splashDamage, float splashDamageRange, int penetrationCount);
    // Moves the projectile once by the part of the step that passed before it was fired, so a
    // shot due in the middle of a step starts where it would be by the step's end.
    void SetInitialTime(float initialTime) { Fly(initialTime); }
    // The explosion, then back to the pool.
    void Despawn();

    // Arrival tolerance at the end point; the hit radius of penetrating bullets.
    float BulletRadius() const { return _bulletRadius; }
    float Damage() const { return _damage; }
    ITarget* Target() const { return _target; }
    bool IsHoming() const { return _isTargetAlive; }

protected:
    BulletBaseController() = default;
    explicit BulletBaseController(const ProjectileConfig& config);

    void InitOnCreate() override;
    void SetBulletRadius(float radius) { _bulletRadius = radius; }
    // Moves the projectile by that much time: homing, hitting, flying on.
    virtual void Fly(float deltaTime) = 0;
    virtual void ReturnToPool() = 0;

    // One step of homing on the target: true when it hit (and the projectile is gone).
    bool HomeOnTarget(float deltaTime);
    // One step towards the last seen target point: true when it arrived (and is gone).
    bool FlyToEndPoint(float deltaTime);
    // The target left play: fly on to where it was last seen.
    void LoseTarget();
    // One step of `_speed` towards a point, never past it.
    void MoveTowards(engine::Vector3 point, float deltaTime);
    // Emits the explosion effect at the projectile with this many particles.
    void EmitExplosion(int count) const;

    bool _isTargetAlive = true;
    ITarget* _target = nullptr;
    engine::Node* _targetNode = nullptr;
    float _damage = 0.0f;
    bool _splashDamage = false;
    float _splashDamageRange = 0.0f;
    int _penetrationCount = 0;
    engine::Vector3 _endPoint;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    engine::TrailRenderer* _trail = nullptr;
    float _speed = ProjectileConfig {}.Speed;

private:
    int _bulletExplosionParticleEmitter = 0;
    float _bulletRadius = 0.0f;
    std::string _explosionEffectName = ProjectileConfig {}.ExplosionEffectName;
    bool _useDamageAsCount = true;
    int _explosionParticlesCount = 0;
};

} // namespace gridhold
