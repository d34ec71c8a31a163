#pragma once

#include "game/towers/SimpleBulletController.h"

namespace gridhold {
class EnemyBaseController;
}

namespace gridhold::bench {

// Homes on an enemy and hits it. A bullet whose flight ends is fired again from a random tower,
// through the pool, so the battle always has the same number of bullets in the air.
class BenchBullet : public SimpleBulletController {
public:
    static constexpr float Speed = 8.0f;
    static constexpr float Damage = 1.0f;

    void Fire(EnemyBaseController* target) { _target = target; }
    void UpdateBullet() override;

private:
    void FireAgain();

    EnemyBaseController* _target = nullptr;
};

} // namespace gridhold::bench
