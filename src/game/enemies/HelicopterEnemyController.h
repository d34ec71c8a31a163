#pragma once

#include "game/enemies/DropEnemyState.h"
#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

class TrooperIndicator;

// A carrier that flies to the drop point of its path, drops its troopers there one by one onto
// its group's drop path, and flies on. Troopers still on board pay with it; shooting it down
// before the first drop earns a bonus.
class HelicopterEnemyController : public EnemyBaseController {
public:
    struct Carrier {
        TrooperIndicator* Indicator = nullptr;
        engine::SceneObject* Shadow = nullptr;
    };

    // What a carrier full of troopers pays: its own reward, every trooper's and the early bonus.
    static int FullReward(const EnemyControllerConfig& config);

    HelicopterEnemyController(const Enemy& unit, Parts parts, Carrier carrier) : EnemyBaseController(unit, parts), _carrier(carrier) {}

    EnemyType Type() const override { return EnemyType::Air; }
    void UpdateEnemy() override;
    void OnRespawn() override;
    int GetActualReward() const override;

    DropEnemyState State() const { return _state; }
    int DropedEnemies() const { return _dropedEnemies; }
    float DropTimer() const { return _dropTimer; }

protected:
    void Die() override;

private:
    void MoveToDropPoint(float distRemain);
    // Counts the drop timer down by `seconds`; drops at most one trooper.
    void AdvanceDrop(float seconds);

    Carrier _carrier;
    DropEnemyState _state = DropEnemyState::MoveToDropPoint;
    float _dropTimer = 0.0f;
    int _dropedEnemies = 0;
};

} // namespace gridhold
