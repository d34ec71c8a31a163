/*
 * Keeps the player's marked target and passes it on to the active ground towers of the registry in
 * use. A tap marks, replaces or unmarks, and the towers are told in the same step. One
 * subscription serves both kinds of target and follows the latest selection, so a target that is
 * disabled clears the mark without another tap.
 */
#include "game/level/TargetMarking.h"

#include "game/enemies/EnemyBaseController.h"
#include "game/map/MapObject.h"
#include "game/towers/TowerBaseController.h"
#include "game/ui/CloudControls.h"
#include "game/world/IUnitsRegistry.h"

namespace gridhold {

// Starting with the empty registry keeps the pointer from being null, so the methods can use it
// without a check before Use is called.
TargetMarking::TargetMarking(CloudControls& controls) : _controls(controls), _units(&IUnitsRegistry::Empty()) {}

ITarget* TargetMarking::CurrentTarget() const
{
    if (_currentSelectedEnemy != nullptr) {
        return _currentSelectedEnemy;
    }
    return _currentSelectedMapObject;
}

void TargetMarking::ToggleMapObject(MapObject& mapObject)
{
    if (_currentSelectedMapObject == &mapObject) {
        _controls.HideObjectSelector();
        SelectMapObject(nullptr);
        ResetTargetOfAllTowers();
        return;
    }
    _controls.ShowObjectSelector(mapObject);
    SelectMapObject(&mapObject);
    // The pointer is cleared directly, because SelectEnemy(nullptr) would also drop the
    // subscription just made for the map object.
    _currentSelectedEnemy = nullptr;
    SetTargetToAllTowers(mapObject);
}

void TargetMarking::SelectEnemyNear(engine::Vector2 point, float delta)
{
    EnemyBaseController* nearest = _units->FindNearestEnemyWithDelta(point, delta);
    // The null test matters: with no enemy found and none marked, both pointers are null and would
    // pass for a second tap on the same enemy.
    if (nearest != nullptr && nearest == _currentSelectedEnemy) {
        SelectEnemy(nullptr);
        ResetTargetOfAllTowers();
    } else if (nearest != nullptr) {
        SelectEnemy(nearest);
        _currentSelectedMapObject = nullptr;
        SetTargetToAllTowers(*nearest);
    } else if (_currentSelectedEnemy != nullptr) {
        // A tap that finds no enemy drops a marked enemy, but a marked map object stays marked.
        SelectEnemy(nullptr);
        ResetTargetOfAllTowers();
    }

    if (_currentSelectedEnemy == nullptr) {
        _controls.HideUnitSelector();
    } else {
        _controls.ShowUnitSelector(*_currentSelectedEnemy);
    }
}

void TargetMarking::Clear()
{
    if (_currentSelectedEnemy != nullptr) {
        SelectEnemy(nullptr);
        ResetTargetOfAllTowers();
    }
    if (_currentSelectedMapObject != nullptr) {
        SelectMapObject(nullptr);
        ResetTargetOfAllTowers();
    }
}

void TargetMarking::SelectEnemy(EnemyBaseController* enemy)
{
    _currentSelectedEnemy = enemy;
    WatchSelectedTarget(enemy);
}

void TargetMarking::SelectMapObject(MapObject* mapObject)
{
    _currentSelectedMapObject = mapObject;
    WatchSelectedTarget(mapObject);
}

void TargetMarking::WatchSelectedTarget(ITarget* target)
{
    // The old subscription goes first, so that a previous target being disabled later cannot wipe
    // out the new mark.
    _selectedTargetSubscription.Reset();
    if (target != nullptr) {
        _selectedTargetSubscription = target->Disabled().Subscribe([this](ITarget&) { OnSelectedTargetDisabled(); });
    }
}

void TargetMarking::OnSelectedTargetDisabled()
{
    // The towers drop a target that leaves play on their own; only the selection is forgotten.
    _selectedTargetSubscription.Reset();
    // At most one of the two is set, so both are cleared without asking which target it was.
    _currentSelectedEnemy = nullptr;
    _currentSelectedMapObject = nullptr;
}

void TargetMarking::SetTargetToAllTowers(ITarget& target)
{
    for (TowerBaseController* tower : _units->GetActiveGroundTowers()) {
        tower->SetObjectToKill(&target);
    }
}

void TargetMarking::ResetTargetOfAllTowers()
{
    for (TowerBaseController* tower : _units->GetActiveGroundTowers()) {
        tower->ResetObjectToKill();
    }
}

} // namespace gridhold
