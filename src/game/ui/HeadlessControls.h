#pragma once

#include "engine/scene/Component.h"
#include "game/towers/TowerRules.h"
#include "game/ui/IGameplayControls.h"

#include <optional>
#include <string>

namespace gridhold {

// The battlefield menus and markers of a level played without a screen. It keeps which cloud is
// open and what the markers point at; a bot or a test makes the player's choices in an open
// cloud by calling them, and they pass the input router as the real menus' buttons do. The
// menus offer what the level's tower rules allow: a locked tower or upgrade cannot be chosen.
class HeadlessControls final : public engine::Component, public IGameplayControls {
public:
    enum class Cloud { None, PlaceTower, TowerDetails };

    void Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
              CampaignGameContext& context) override;
    bool ShowPlaceTowerCloud(TileController& tile) override;
    bool ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower) override;
    void HideAll() override;
    void ShowLockSelector(engine::Vector2 position) override { _lockSelector = position; }
    void ShowObjectSelector(MapObject& mapObject) override { _objectSelector = &mapObject; }
    void HideObjectSelector() override { _objectSelector = nullptr; }
    void ShowUnitSelector(EnemyBaseController& enemy) override { _unitSelector = &enemy; }
    void HideUnitSelector() override { _unitSelector = nullptr; }

    // The player's choices in the open placement or details cloud, and a tap beside the open
    // cloud. A tower or an upgrade the cloud shows locked is not taken.
    void ChooseTower(const Unit& unit);
    void ChooseUpgrade();
    void ChooseSell();
    void TapBesideCloud();

    const std::vector<const Unit*>& DefenseUnits() const { return _defenseUnits; }
    // Whether the placement cloud has a button for the tower and shows it unlocked.
    bool IsTowerOffered(const Unit& unit) const;
    // How the details cloud shows the tower's upgrade button.
    TowerRules::UpgradeOffer UpgradeOfferFor(const TowerBaseController& tower) const { return _rules.OfferUpgrade(tower); }
    Cloud OpenCloud() const { return _openCloud; }
    TileController* CloudTile() const { return _cloudTile; }
    TowerBaseController* CloudTower() const { return _cloudTower; }
    const std::optional<engine::Vector2>& LockSelector() const { return _lockSelector; }
    MapObject* ObjectSelector() const { return _objectSelector; }
    EnemyBaseController* UnitSelector() const { return _unitSelector; }

private:
    // The open details cloud's tower when the router lets the action of its unit pass.
    TowerBaseController* DetailsChoice(const std::string& (Unit::*actionId)() const);
    void HideCurrentCloud(bool withAction);

    std::vector<const Unit*> _defenseUnits;
    TowerRules _rules;
    InputRouter* _inputRouter = nullptr;
    Cloud _openCloud = Cloud::None;
    TileController* _cloudTile = nullptr;
    TowerBaseController* _cloudTower = nullptr;
    std::optional<engine::Vector2> _lockSelector;
    MapObject* _objectSelector = nullptr;
    EnemyBaseController* _unitSelector = nullptr;
};

} // namespace gridhold
