#include "game/towers/FreezeTowerController.h"

#include "game/enemies/EnemyBaseController.h"

namespace gridhold {

void FreezeTowerController::CreateParts()
{
    _enemies.Reserve(TrackedEnemiesCapacity());
}

void FreezeTowerController::ApplyTowerSpecs()
{
    const FreezeTowerLevelSpecs& specs = CurrentSpecs();
    _health = specs.Health;
    SetRange(specs.Range);
    _speedMultiplier = specs.SpeedMultiplier();
    _freezeEffect.SetSpeedMultiplier(_speedMultiplier);
}

void FreezeTowerController::EnterCollision(EnemyBaseController& enemy)
{
    if (enemy.IsTargetTeleporting()) {
        return;
    }
    _enemies.Add(enemy);
    enemy.AddEffect(_freezeEffect);
}

void FreezeTowerController::ExitCollision(EnemyBaseController& enemy)
{
    if (enemy.IsTargetTeleporting()) {
        return;
    }
    _enemies.Remove(enemy);
    enemy.RemoveEffect(_freezeEffect);
}

void FreezeTowerController::OnEnemyDisabled(EnemyBaseController& enemy)
{
    _enemies.Remove(enemy);
    enemy.RemoveEffect(_freezeEffect);
}

void FreezeTowerController::OnUpgraded()
{
    // The shared effect already holds the stronger slow. Covered enemies hold it too, so adding
    // it again only makes each one weigh its slows anew and take the stronger one at once.
    for (EnemyBaseController* enemy : _enemies.List()) {
        enemy->AddEffect(_freezeEffect);
    }
}

void FreezeTowerController::Despawn()
{
    for (EnemyBaseController* enemy : _enemies.List()) {
        enemy->RemoveEffect(_freezeEffect);
    }
    _enemies.Clear();
}

} // namespace gridhold
