/*
 * Scans the live list of enemies in range afresh on each call, so the pick follows their current
 * distances.
 */
#include "game/towers/FirstEnemyAimStrategy.h"

#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

EnemyBaseController* FirstEnemyAimStrategy::GetTarget() const
{
    EnemyBaseController* first = nullptr;
    for (EnemyBaseController* enemy : *_enemies) {
        if (first == nullptr || enemy->DistanceToBase() < first->DistanceToBase()) {
            first = enemy;
        }
    }
    return first;
}

} // namespace gridhold
