#pragma once

#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

// An aircraft with its shadow on the ground turned like it.
class AirplaneEnemyController : public EnemyBaseController {
public:
    AirplaneEnemyController(const Enemy& unit, Parts parts, engine::SceneObject* shadow)
        : EnemyBaseController(unit, parts), _shadow(shadow)
    {
    }

    EnemyType Type() const override { return EnemyType::Air; }
    void UpdateEnemy() override;
    void OnRespawn() override;

protected:
    void Die() override;

private:
    engine::SceneObject* _shadow;
};

} // namespace gridhold
