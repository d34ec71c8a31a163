#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

namespace gridhold {

class CloudControls;
class EnemyBaseController;
class ITarget;
class IUnitsRegistry;
class MapObject;

// The target the player marks for the towers: one enemy or one map object at a time. Marking a
// target hands it to every active ground tower and shows its selector; unmarking takes it back.
// A marked target that leaves play is forgotten on its own.
class TargetMarking {
public:
    explicit TargetMarking(CloudControls& controls);

    // The registry whose ground towers get the target; nothing is in play until it is given.
    void Use(const IUnitsRegistry& units) { _units = &units; }

    // The marked enemy if any, else the marked map object if any.
    ITarget* CurrentTarget() const;
    MapObject* SelectedMapObject() const { return _currentSelectedMapObject; }

    // A tap on a map object: marks it, or unmarks it when it is already marked.
    void ToggleMapObject(MapObject& mapObject);
    // A tap on the road: marks the nearest enemy within `delta` of the point, or unmarks.
    void SelectEnemyNear(engine::Vector2 point, float delta);
    // Drops the marked target and takes it back from the towers.
    void Clear();

private:
    void SelectEnemy(EnemyBaseController* enemy);
    void SelectMapObject(MapObject* mapObject);
    void WatchSelectedTarget(ITarget* target);
    void OnSelectedTargetDisabled();
    void SetTargetToAllTowers(ITarget& target);
    void ResetTargetOfAllTowers();

    CloudControls& _controls;
    const IUnitsRegistry* _units;
    MapObject* _currentSelectedMapObject = nullptr;
    EnemyBaseController* _currentSelectedEnemy = nullptr;
    engine::Subscription _selectedTargetSubscription;
};

} // namespace gridhold
