#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/towers/TowerBaseController.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/world/IUnitsPool.h"

#include <utility>
#include <vector>

namespace gridhold {

// What every tower kind does the same way with its own unit, level specifications and level
// controllers: prices from the prepared specifications, the upgrade that keeps the turret's
// heading, and the reset to the first level when a tower is built.
template <typename TUnit, typename TLevelSpecs, typename TLevelController>
class TowerKindController : public TowerBaseController {
public:
    TowerKindController(const TUnit& towerUnit, std::vector<TLevelController*> levels)
        : _towerUnit(towerUnit), _levels(std::move(levels))
    {
    }

    const TUnit& TowerUnit() const { return _towerUnit; }
    const Unit* GetUnit() const override { return &_towerUnit; }
    EnemyType TargetEnemyType() const override { return _towerUnit.TargetEnemyType(); }
    TowerType GetTowerType() const override { return _towerUnit.GetTowerType(); }

    int SellPrice() const override { return CurrentSpecs().SellPrice; }
    int CurrentUpgradePrice() const override { return IsMaxed() ? 0 : NextSpecs().BuildPrice; }
    bool IsMaxed() const override { return _currentTowerLevelIndex + 1 >= static_cast<int>(_levelsSpecs->size()); }
    bool IsUpgradeAvailable() const override { return !IsMaxed() && NextSpecs().IsOpened; }

    // A newly built tower stands at its first level with nothing tracked.
    void Respawn() override
    {
        ActivateFirstLevel();
        ResetPlacement();
        ApplyTowerSpecs();
        ClearTargets();
        _currentHealth = _health;
    }

    void UpgradeTower() override
    {
        if (_currentTowerLevelIndex + 1 >= static_cast<int>(_levels.size())) {
            engine::Log::Warning("Tower is already at max level!");
            return;
        }
        const float heading = _towerBody->GetRotation();
        _currentLevel->Deactivate();
        ++_currentTowerLevelIndex;
        _currentLevel = _levels[static_cast<std::size_t>(_currentTowerLevelIndex)];
        _currentLevel->Activate();
        _towerBody = &_currentLevel->TowerBody();
        _towerBody->SetRotation(heading);
        ApplyTowerSpecs();
        OnUpgraded();
    }

protected:
    void InitOnCreate() override
    {
        TowerBaseController::InitOnCreate();
        _currentTowerLevelIndex = 0;
        _currentLevel = _levels.front();
        _towerBody = &_currentLevel->TowerBody();
        // Towers are pooled objects: the pool holds the level's statistics.
        _levelsSpecs = &_unitsPool->GetUnitSpecs().CachedSpecs(_towerUnit);
        CreateParts();
        ApplyTowerSpecs();
    }

    // What the kind builds once for its pooled instance (targets, effects).
    virtual void CreateParts() {}
    // Takes the active level's statistics.
    virtual void ApplyTowerSpecs() = 0;
    // What a kind does once the next level's statistics are in place.
    virtual void OnUpgraded() {}
    // Forgets the bonus of the cell the tower stood on before; the next cell sets it again.
    virtual void ResetPlacement() {}
    // Forgets the tracked enemies, the targets and the forced target.
    virtual void ClearTargets() {}

    const TLevelSpecs& CurrentSpecs() const { return (*_levelsSpecs)[static_cast<std::size_t>(_currentTowerLevelIndex)]; }
    const std::vector<TLevelSpecs>& LevelsSpecs() const { return *_levelsSpecs; }

    const TUnit& _towerUnit;
    std::vector<TLevelController*> _levels;
    const std::vector<TLevelSpecs>* _levelsSpecs = nullptr;
    TLevelController* _currentLevel = nullptr;
    engine::Node* _towerBody = nullptr;
    int _health = 0;

private:
    void ActivateFirstLevel()
    {
        _currentLevel->Deactivate();
        _currentTowerLevelIndex = 0;
        _currentLevel = _levels.front();
        _currentLevel->Activate();
        _towerBody = &_currentLevel->TowerBody();
        _towerBody->SetRotation(0.0f);
    }

    const TLevelSpecs& NextSpecs() const { return (*_levelsSpecs)[static_cast<std::size_t>(_currentTowerLevelIndex + 1)]; }
};

} // namespace gridhold
