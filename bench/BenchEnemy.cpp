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

void BenchEnemy::InitOnCreate()
{
    EnemyBaseController::InitOnCreate();
    // The towers of the densest battle that can track one enemy at once, so that tracking it
    // allocates nothing.
    constexpr std::size_t TrackingTowers = 64;
    Disabled().Reserve(TrackingTowers);
}

void BenchEnemy::OnRespawn()
{
    const engine::Vector3 position = CachedNode().GetPosition();
    _ringRadius = std::max(position.XY().Length(), 1.0f);
    const float angle = std::atan2(position.y, position.x);
    _place = engine::Vector2 {std::cos(angle), std::sin(angle)} * _ringRadius;
    _stepSeconds = 0.0f;
    _health = Health;
    _alive = true;
}

void BenchEnemy::UpdateEnemy()
{
    if (!_alive) {
        return;
    }
    const float seconds = GetTime().DeltaTime();
    if (seconds != _stepSeconds) {
        const float turn = Speed / _ringRadius * seconds;
        _stepTurn = {std::cos(turn), std::sin(turn)};
        _stepSeconds = seconds;
    }
    _place = {_place.x * _stepTurn.x - _place.y * _stepTurn.y, _place.x * _stepTurn.y + _place.y * _stepTurn.x};
    CachedNode().SetPosition({_place.x, _place.y, 0.0f});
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
