#pragma once

#include "engine/core/Vector.h"
#include "game/enemies/EnemyBaseController.h"

namespace gridhold::bench {

// Circles the arena's centre on the ring it was spawned on. When its health runs out it raises
// Disabled, lingers for a short death animation and sends a replacement, so the battle keeps its
// size while the pools and the registry churn.
class BenchEnemy : public EnemyBaseController {
public:
    // Map units per second along the ring.
    static constexpr float Speed = 1.0f;
    static constexpr float Health = 10.0f;

    EnemyType Type() const override { return _type; }
    void SetType(EnemyType type) { _type = type; }
    // Where its replacement may appear.
    void SetArenaRadius(float radius) { _arenaRadius = radius; }

    void UpdateEnemy() override;
    void OnRespawn() override;
    bool IsTargetAlive() const override { return _alive; }
    bool IsTargetTeleporting() const override { return false; }
    void TakeDamage(float damage, DamageType damageType, bool critical) override;

protected:
    void InitOnCreate() override;

private:
    void Die() override;

    EnemyType _type = EnemyType::Ground;
    float _arenaRadius = 1.0f;
    float _ringRadius = 1.0f;
    // Where it is on its ring, and the turn of one step of the last step's length: the steps of
    // a fixed frame are all alike, so each is a rotation, not a sine and a cosine.
    engine::Vector2 _place;
    float _stepSeconds = 0.0f;
    engine::Vector2 _stepTurn {1.0f, 0.0f};
    float _health = Health;
    bool _alive = false;
};

} // namespace gridhold::bench
