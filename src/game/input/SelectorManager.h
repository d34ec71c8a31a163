#pragma once

#include "engine/core/Vector.h"
#include "game/common/BaseBehaviour.h"

namespace gridhold {

class EnemyBaseController;
class LockSelector;
class MapObject;
class MapObjectSelector;
class SimpleSelector;
class TowerSelector;
class UnitSelector;

// Owns the five everyday battlefield markers: the frame on the cell to build on, the selected
// tower's range, the lock on a cell that cannot be built on, and the attack arrows over a map
// object or an enemy, of which at most one shows at a time.
class SelectorManager : public BaseBehaviour {
public:
    struct Selectors {
        SimpleSelector* Tile = nullptr;
        TowerSelector* Tower = nullptr;
        LockSelector* Lock = nullptr;
        MapObjectSelector* Object = nullptr;
        UnitSelector* Unit = nullptr;
    };

    explicit SelectorManager(Selectors selectors) : _selectors(selectors) {}

    void ShowTileSelector(engine::Vector2 point);
    void HideTileSelector();
    void ShowTowerSelector(engine::Vector2 point, float range);
    void HideTowerSelector();
    void ShowLockSelector(engine::Vector2 point);
    void HideLockSelector();
    void ShowObjectSelector(MapObject& mapObject);
    void HideObjectSelector();
    void ShowUnitSelector(EnemyBaseController& enemy);
    void HideUnitSelector();

    const Selectors& GetSelectors() const { return _selectors; }

protected:
    void InitOnCreate() override;
    void OnStart() override;

private:
    Selectors _selectors;
};

} // namespace gridhold
