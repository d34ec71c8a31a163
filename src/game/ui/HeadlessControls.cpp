/*
 * Tracks the open cloud as a kind, a tile and a tower, and turns the player's choices into events.
 * Init has to come first, since choices and taps are ignored until the router is stored. A choice
 * must match the open cloud, then, for building and upgrading, pass the tower rules, and last pass
 * the router. Only then does the cloud close and the request go out, in that order.
 */
#include "game/ui/HeadlessControls.h"

#include "content/units/Unit.h"
#include "game/app/AppServices.h"
#include "game/input/InputRouter.h"
#include "game/towers/TowerBaseController.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

#include <algorithm>

namespace gridhold {

void HeadlessControls::Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus&, InputRouter& inputRouter,
                            CampaignGameContext& context)
{
    _defenseUnits = defenseUnits;
    _inputRouter = &inputRouter;
    const LevelWorld* world = LevelWorld::Of(*this);
    // Without a level or a world, the rules stay as they were before the call.
    if (context.GetLevel() != nullptr && world != nullptr) {
        _rules = TowerRules(*context.GetLevel(), context.GetLevelMode(), world->App().GetCampaignProgress(context));
    }
}

bool HeadlessControls::IsTowerOffered(const Unit& unit) const
{
    // Compares addresses, so an equal copy of a listed unit is not offered.
    return std::find(_defenseUnits.begin(), _defenseUnits.end(), &unit) != _defenseUnits.end() && _rules.CanBuild(unit);
}

bool HeadlessControls::ShowPlaceTowerCloud(TileController& tile)
{
    if (_openCloud != Cloud::None) {
        return false;
    }
    _openCloud = Cloud::PlaceTower;
    _cloudTile = &tile;
    _cloudTower = nullptr;
    OnPlaceTowerCloudShow.Raise();
    return true;
}

bool HeadlessControls::ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower)
{
    if (_openCloud != Cloud::None) {
        return false;
    }
    _openCloud = Cloud::TowerDetails;
    _cloudTile = &tile;
    _cloudTower = &tower;
    OnUpgradeTowerCloudShow.Raise();
    return true;
}

void HeadlessControls::HideAll()
{
    HideCurrentCloud(false);
    _lockSelector.reset();
    _objectSelector = nullptr;
    _unitSelector = nullptr;
}

void HeadlessControls::ChooseTower(const Unit& unit)
{
    // The router is asked last, so a choice refused by the cloud or the rules never reaches it.
    if (_openCloud != Cloud::PlaceTower || !IsTowerOffered(unit) || _inputRouter == nullptr
        || !_inputRouter->TryRoute(unit.BuildActionId())) {
        return;
    }
    // Taken before closing, which sets _cloudTile to null.
    TileController& tile = *_cloudTile;
    // The cloud reports its closing before the request, as the real menu does.
    HideCurrentCloud(true);
    OnPlaceTower.Raise(tile, unit);
}

void HeadlessControls::ChooseUpgrade()
{
    if (_openCloud != Cloud::TowerDetails || UpgradeOfferFor(*_cloudTower) != TowerRules::UpgradeOffer::Available) {
        return;
    }
    TileController* tile = _cloudTile;
    if (TowerBaseController* tower = DetailsChoice(&Unit::UpgradeActionId)) {
        HideCurrentCloud(true);
        OnUpgradeTower.Raise(*tower, *tile);
    }
}

void HeadlessControls::ChooseSell()
{
    // This may be null when no cloud is open; it is dereferenced only after DetailsChoice has
    // confirmed an open details cloud.
    TileController* tile = _cloudTile;
    if (TowerBaseController* tower = DetailsChoice(&Unit::SellActionId)) {
        HideCurrentCloud(true);
        OnSellTower.Raise(*tower, *tile);
    }
}

// The caller passes the getter of the action id, so upgrading and selling share the same checks.
TowerBaseController* HeadlessControls::DetailsChoice(const std::string& (Unit::*actionId)() const)
{
    if (_openCloud != Cloud::TowerDetails || _inputRouter == nullptr) {
        return nullptr;
    }
    const Unit* unit = _cloudTower->GetUnit();
    if (unit == nullptr || !_inputRouter->TryRoute((unit->*actionId)())) {
        return nullptr;
    }
    return _cloudTower;
}

void HeadlessControls::TapBesideCloud()
{
    if (_openCloud != Cloud::None && _inputRouter != nullptr && _inputRouter->TryRoute("hide_cloud")) {
        HideCurrentCloud(false);
    }
}

void HeadlessControls::HideCurrentCloud(bool withAction)
{
    // State is cleared before the event is raised, so a listener sees no open cloud and can open
    // another. When nothing was open, neither event is raised.
    const Cloud closing = _openCloud;
    _openCloud = Cloud::None;
    _cloudTile = nullptr;
    _cloudTower = nullptr;
    if (closing == Cloud::PlaceTower) {
        OnPlaceTowerCloudHide.Raise(withAction);
    } else if (closing == Cloud::TowerDetails) {
        OnUpgradeTowerCloudHide.Raise(withAction);
    }
}

} // namespace gridhold
