#pragma once

#include "engine/core/Vector.h"
#include "game/towers/PenetrativeBulletController.h"

namespace gridhold::bench {

// Flies straight from a tower across the arena and damages the surface enemies it passes
// through; the third hit, or leaving the arena, fires it again from a random tower.
class BenchPiercer : public PenetrativeBulletController {
public:
    static constexpr float Speed = 10.0f;
    static constexpr float Radius = 0.1f;
    static constexpr int HitsPerFlight = 3;
    static constexpr float Damage = 1.0f;

    void Fire(engine::Vector2 direction);
    // Leaving a circle of this radius about the centre ends its flight.
    void SetArenaRadius(float radius) { _arenaRadius = radius; }
    void UpdateBullet() override;
    bool EnterCollision(EnemyBaseController& enemy) override;
    void ExitCollision(EnemyBaseController&) override {}

protected:
    void InitOnCreate() override;

private:
    void FireAgain();

    engine::Vector3 _velocity;
    float _arenaRadius = 1.0f;
    int _hits = 0;
};

} // namespace gridhold::bench
