#include "BenchEnemy.h"

#include "BenchArena.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/level/UnitsPool.h"

#include <algorithm>
#include <cmath>

namespace gridhold::bench {
namespace {

// Long enough that bullets in flight see the enemy leave, short enough to keep the pools small.
constexpr float DeathAnimationSeconds = 0.2f;
constexpr float ReplacementDelaySeconds = 0.1f;

} // namespace

void BenchEnemy::OnRespawn()
{
    const engine::Vector3 position = CachedNode().GetPosition();
    _ringRadius = std::max(position.XY().Length(), 1.0f);
    _angle = std::atan2(position.y, position.x);
    _health = Health;
    _alive = true;
}

void BenchEnemy::UpdateEnemy()
{
    if (!_alive) {
        return;
    }
    _angle += Speed / _ringRadius * GetTime().DeltaTime();
    CachedNode().SetPosition({_ringRadius * std::cos(_angle), _ringRadius * std::sin(_angle), 0.0f});
}

void BenchEnemy::TakeDamage(float damage, DamageType, bool)
{
    _health -= damage;
    if (_alive && _health <= 0.0f) {
        Die();
    }
}

void BenchEnemy::Die()
{
    _alive = false;
    Disabled().Raise(*this);
    _unitsPool->DespawnEnemyWithDelay(*this, DeathAnimationSeconds);
    _unitsPool->SpawnEnemyWithDelay(CachedSceneObject().GetName(), BenchArena::RandomPoint(GetEngine().GetRandom(), _arenaRadius),
                                    ReplacementDelaySeconds);
}

} // namespace gridhold::bench
