/*
 * Pairs one enemy pointer with a subscription to its disabled event, which clears both.
 */
#include "game/towers/ForcedEnemy.h"

#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

void ForcedEnemy::Set(EnemyBaseController& enemy)
{
    // Drops the former enemy's subscription first, so its event cannot clear the new order.
    Clear();
    if (!enemy.IsTargetAlive() || enemy.IsTargetTeleporting()) {
        return;
    }
    _enemy = &enemy;
    _leftPlay = enemy.Disabled().Subscribe([this](ITarget&) { Clear(); });
}

void ForcedEnemy::Clear()
{
    _leftPlay.Reset();
    _enemy = nullptr;
}

} // namespace gridhold
