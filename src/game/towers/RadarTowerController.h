#pragma once

#include "content/units/RadarTowerUnit.h"
#include "engine/core/Event.h"
#include "game/towers/RadarTowerLevelController.h"
#include "game/towers/RangeTowerEffect.h"
#include "game/towers/TowerKindController.h"
#include "game/units/RadarTowerLevelSpecs.h"

#include <vector>

namespace gridhold {

// Raises the range of the gun, laser and Tesla towers around it; it neither targets nor damages
// and sits among the registry's effect towers. It shares one range effect with every tower it
// boosts, keeps its list of them as towers are built and sold, and withdraws the effect when it
// is sold itself.
class RadarTowerController final
    : public TowerKindController<RadarTowerUnit, RadarTowerLevelSpecs, RadarTowerLevelController> {
public:
    using TowerKindController::TowerKindController;

    void Respawn() override;
    void Despawn() override;

    const RangeTowerEffect& RangeEffect() const { return _rangeEffect; }
    const std::vector<TowerBaseController*>& BoostedTowers() const { return _towers; }

protected:
    void CreateParts() override;
    void ApplyTowerSpecs() override;
    void OnUpgraded() override;
    void ClearTargets() override { _towers.clear(); }

private:
    // Only towers with range bonuses take the boost.
    static bool IsBoostable(const TowerBaseController& tower);
    bool Covers(const TowerBaseController& tower) const;
    void UpdateTowersList();
    void ApplyEffectToTowers();
    void RemoveEffectFromTowers();
    void AddNewTower(TowerBaseController& tower);
    void RemoveTower(TowerBaseController& tower);

    std::vector<TowerBaseController*> _towers;
    float _rangeMultiplier = 1.0f;
    RangeTowerEffect _rangeEffect;
    engine::Subscription _towerSpawned;
    engine::Subscription _towerDespawned;
};

} // namespace gridhold
