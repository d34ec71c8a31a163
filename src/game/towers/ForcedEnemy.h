#pragma once

#include "engine/core/Event.h"

namespace gridhold {

class EnemyBaseController;

// The enemy the player told a tower to attack, in range or not. It is let go the moment it
// leaves play, however it goes: the pool later hands its object to another enemy, which must not
// inherit the order.
class ForcedEnemy {
public:
    // An enemy already out of play (teleporting, dead) is not taken.
    void Set(EnemyBaseController& enemy);
    void Clear();

    bool Is(const EnemyBaseController& enemy) const { return _enemy == &enemy; }

private:
    EnemyBaseController* _enemy = nullptr;
    engine::Subscription _leftPlay;
};

} // namespace gridhold
