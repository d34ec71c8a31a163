/*
 * Wraps another set of gameplay controls and keeps the map's markers in step with it. Calls go to
 * the inner controls first and then to the SelectorManager; events travel the other way, from the
 * inner controls through this object to its own listeners. A cloud's marker is shown by the call
 * that opens the cloud but hidden by the inner hide event, so it also goes when the inner controls
 * close the cloud themselves.
 */
#include "frontend/MarkedControls.h"

#include "engine/scene/Node.h"
#include "game/input/SelectorManager.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"

namespace gridhold::frontend {

MarkedControls::MarkedControls(IGameplayControls& inner, SelectorManager& selectors) : _inner(&inner), _selectors(&selectors)
{
    // The level listens to these controls; what happens in the inner ones is told on.
    _forwarded += _inner->OnPlaceTowerCloudShow.Subscribe([this] { OnPlaceTowerCloudShow.Raise(); });
    // The marker is hidden before the event is passed on, so one that a listener shows in reply
    // stays. The handlers capture this, so the object must keep its address while they are
    // subscribed.
    _forwarded += _inner->OnPlaceTowerCloudHide.Subscribe([this](bool withAction) {
        _selectors->HideTileSelector();
        OnPlaceTowerCloudHide.Raise(withAction);
    });
    _forwarded += _inner->OnUpgradeTowerCloudShow.Subscribe([this] { OnUpgradeTowerCloudShow.Raise(); });
    _forwarded += _inner->OnUpgradeTowerCloudHide.Subscribe([this](bool withAction) {
        _selectors->HideTowerSelector();
        OnUpgradeTowerCloudHide.Raise(withAction);
    });
    _forwarded += _inner->OnPlaceTower.Subscribe([this](TileController& tile, const Unit& unit) { OnPlaceTower.Raise(tile, unit); });
    _forwarded += _inner->OnUpgradeTower.Subscribe([this](TowerBaseController& tower, TileController& tile) { OnUpgradeTower.Raise(tower, tile); });
    _forwarded += _inner->OnSellTower.Subscribe([this](TowerBaseController& tower, TileController& tile) { OnSellTower.Raise(tower, tile); });
}

void MarkedControls::Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
                          CampaignGameContext& context)
{
    _inner->Init(defenseUnits, level, inputRouter, context);
}

bool MarkedControls::ShowPlaceTowerCloud(TileController& tile)
{
    // A refusal leaves the markers alone. The marker is shown after the inner call, so a hide
    // event raised while that call replaces an open cloud cannot remove it.
    if (!_inner->ShowPlaceTowerCloud(tile)) {
        return false;
    }
    _selectors->ShowTileSelector(tile.Position());
    return true;
}

bool MarkedControls::ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower)
{
    if (!_inner->ShowTowerDetailsMenu(tile, tower)) {
        return false;
    }
    _selectors->ShowTowerSelector(tower.GetNode().GetPosition().XY(), tower.Range());
    return true;
}

void MarkedControls::HideAll()
{
    _inner->HideAll();
    // Cleared directly rather than through hide events, since the lock, object and unit markers
    // have none here.
    _selectors->HideTileSelector();
    _selectors->HideTowerSelector();
    _selectors->HideLockSelector();
    _selectors->HideObjectSelector();
    _selectors->HideUnitSelector();
}

void MarkedControls::ShowLockSelector(engine::Vector2 position)
{
    _inner->ShowLockSelector(position);
    // This class has no matching hide call; HideAll is what removes the lock marker.
    _selectors->ShowLockSelector(position);
}

void MarkedControls::ShowObjectSelector(MapObject& mapObject)
{
    _inner->ShowObjectSelector(mapObject);
    _selectors->ShowObjectSelector(mapObject);
}

void MarkedControls::HideObjectSelector()
{
    _inner->HideObjectSelector();
    _selectors->HideObjectSelector();
}

void MarkedControls::ShowUnitSelector(EnemyBaseController& enemy)
{
    _inner->ShowUnitSelector(enemy);
    _selectors->ShowUnitSelector(enemy);
}

void MarkedControls::HideUnitSelector()
{
    _inner->HideUnitSelector();
    _selectors->HideUnitSelector();
}

} // namespace gridhold::frontend
