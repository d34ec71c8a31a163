#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

#include <vector>

namespace gridhold {

class CampaignGameContext;
class EnemyBaseController;
class ILevelStatus;
class InputRouter;
class MapObject;
class TileController;
class TowerBaseController;
class Unit;

// The two tap menus over the battlefield (tower placement, tower details) and the battlefield's
// markers, as the level controller uses them. The player's choices in the menus come back as
// events.
class IGameplayControls {
public:
    engine::Event<> OnPlaceTowerCloudShow;
    // True when the cloud closed because the player chose something in it.
    engine::Event<bool> OnPlaceTowerCloudHide;
    engine::Event<> OnUpgradeTowerCloudShow;
    engine::Event<bool> OnUpgradeTowerCloudHide;
    engine::Event<TileController&, const Unit&> OnPlaceTower;
    engine::Event<TowerBaseController&, TileController&> OnUpgradeTower;
    engine::Event<TowerBaseController&, TileController&> OnSellTower;

    // Once, when the level starts, with the towers the player's side can build.
    virtual void Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
                      CampaignGameContext& context) = 0;

    // Each opens its cloud next to the cell; false when a cloud is already open.
    virtual bool ShowPlaceTowerCloud(TileController& tile) = 0;
    virtual bool ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower) = 0;
    // Closes any cloud and hides every marker.
    virtual void HideAll() = 0;

    virtual void ShowLockSelector(engine::Vector2 position) = 0;
    virtual void ShowObjectSelector(MapObject& mapObject) = 0;
    virtual void HideObjectSelector() = 0;
    virtual void ShowUnitSelector(EnemyBaseController& enemy) = 0;
    virtual void HideUnitSelector() = 0;

protected:
    ~IGameplayControls() = default;
};

} // namespace gridhold
