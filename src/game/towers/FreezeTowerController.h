#pragma once

#include "content/units/FreezeTowerUnit.h"
#include "game/enemies/FreezeTowerEffect.h"
#include "game/towers/FreezeTowerLevelController.h"
#include "game/towers/TowerKindController.h"
#include "game/towers/TrackedEnemies.h"
#include "game/units/FreezeTowerLevelSpecs.h"

namespace gridhold {

// Slows every enemy inside its range for as long as it stays there; it deals no damage and takes
// no targets. Its one slow effect is shared with every enemy it covers, so an upgrade slows them
// all at once. Tiles and radars leave its range alone.
class FreezeTowerController final
    : public TowerKindController<FreezeTowerUnit, FreezeTowerLevelSpecs, FreezeTowerLevelController> {
public:
    using TowerKindController::TowerKindController;

    void EnterCollision(EnemyBaseController& enemy) override;
    void ExitCollision(EnemyBaseController& enemy) override;
    void Despawn() override;

    const FreezeTowerEffect& FreezeEffect() const { return _freezeEffect; }
    const std::vector<EnemyBaseController*>& Enemies() const { return _enemies.List(); }

protected:
    void CreateParts() override;
    void ApplyTowerSpecs() override;
    void OnUpgraded() override;
    void ClearTargets() override { _enemies.Clear(); }

private:
    void OnEnemyDisabled(EnemyBaseController& enemy);

    TrackedEnemies _enemies {[this](EnemyBaseController& enemy) { OnEnemyDisabled(enemy); }};
    float _speedMultiplier = 1.0f;
    FreezeTowerEffect _freezeEffect;
};

} // namespace gridhold
