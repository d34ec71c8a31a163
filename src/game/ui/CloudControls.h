#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/towers/TowerRules.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class AudioClip;
class RectTransform;
class UiButton;
class UiCanvas;
} // namespace gridhold::engine

namespace gridhold {

class CampaignGameContext;
class CloudButton;
class CloudMenu;
class EnemyBaseController;
class ILevelStatus;
class InputRouter;
class MapObject;
class SelectorManager;
class TileController;
class TowerBaseController;
class Unit;

// The battlefield's tower menus and markers: the placement cloud (a button per tower kind of the
// side, with its price) and the details cloud (upgrade with its price, or why not; sell with its
// value), with the frame on the cell, the tower's range, the lock and the attack arrows on the
// map. The clouds offer what the level's tower rules allow, and a choice passes the input
// router as every player action does. A tap beside an open cloud closes it without a choice
// (once it has finished scaling in); a tap on a greyed button is refused with a sound. While a
// placement button is held, the map previews that tower's range at the cell.
class CloudControls final : public engine::Component {
public:
    // Drawn above the level's other interface, so that a tap beside an open cloud only closes it.
    static constexpr int SortOrder = 10;
    static constexpr const char* RefusedSound = "ui_error";

    enum class Cloud { None, PlaceTower, TowerDetails };

    explicit CloudControls(SelectorManager& selectors) : _selectors(&selectors) {}

    // What the level hears: the clouds opening and closing (true when closed by a choice, which
    // is told before the choice, or by the back key: no touch of the map is left to swallow) and
    // the player's choices.
    engine::Event<> OnPlaceTowerCloudShow;
    engine::Event<bool> OnPlaceTowerCloudHide;
    engine::Event<> OnUpgradeTowerCloudShow;
    engine::Event<bool> OnUpgradeTowerCloudHide;
    engine::Event<TileController&, const Unit&> OnPlaceTower;
    engine::Event<TowerBaseController&, TileController&> OnUpgradeTower;
    engine::Event<TowerBaseController&, TileController&> OnSellTower;

    // Once, when the level starts, with the towers the player's side can build.
    void Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
              CampaignGameContext& context);
    // Each opens its cloud next to the cell; false when a cloud is open or still closing.
    bool ShowPlaceTowerCloud(TileController& tile);
    bool ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower);
    // Closes any cloud and hides every marker.
    void HideAll();
    // The back key: closes the open cloud without a choice, as a tap beside it does (also while
    // it scales in). False when no cloud is open.
    bool CloseFromBack();
    void ShowLockSelector(engine::Vector2 position);
    void ShowObjectSelector(MapObject& mapObject);
    void HideObjectSelector();
    void ShowUnitSelector(EnemyBaseController& enemy);
    void HideUnitSelector();

    // A tap on a button that cannot be used now (after its sound).
    engine::Event<const CloudButton&> OnChoiceRefused;

    // The cloud the level has open (a closing one counts as closed), and what it was opened for.
    Cloud OpenCloud() const { return _openCloud; }
    TileController* CloudTile() const { return _cloudTile; }
    TowerBaseController* CloudTower() const { return _cloudTower; }
    const std::vector<const Unit*>& DefenseUnits() const { return _defenseUnits; }
    // Whether the placement cloud has a button for the tower and shows it unlocked.
    bool IsTowerOffered(const Unit& unit) const;
    // How the details cloud shows the tower's upgrade button.
    TowerRules::UpgradeOffer UpgradeOfferFor(const TowerBaseController& tower) const { return _rules.OfferUpgrade(tower); }

    // The pieces on screen, for tests and tools.
    CloudMenu& PlacementCloud() const { return *_placementCloud; }
    CloudMenu& DetailsCloud() const { return *_detailsCloud; }
    // One per tower kind the side offers, in the side's order.
    const std::vector<CloudButton*>& TowerButtons() const { return _towerButtons; }
    // The placement cloud's button of the tower, if the side has it.
    CloudButton* TowerButtonFor(const Unit& unit) const;
    CloudButton& UpgradeButton() const { return *_upgradeButton; }
    CloudButton& SellButton() const { return *_sellButton; }
    engine::RectTransform& CloseArea() const { return *_closeArea; }
    // Takes a tap beside an open cloud.
    engine::UiButton& CloseButton() const;
    engine::UiCanvas& Canvas() const { return *_canvas; }

protected:
    void OnCreate() override;

private:
    void BuildTowerButtons();
    void RefreshButtons();
    // Puts the cloud next to the cell, kept inside the safe area of the current screen.
    void PlaceNextTo(CloudMenu& cloud, const TileController& tile);
    bool OpenCloud(Cloud cloud, TileController& tile, TowerBaseController* tower);
    // A tap on a button: its choice when it accepts one, else its refusal with a sound.
    void PressTower(const CloudButton& button, const Unit& unit);
    void PressUpgrade();
    void PressSell();
    void Refuse(const CloudButton& button);
    // The open details cloud's tower when the router lets the action of its unit pass.
    TowerBaseController* DetailsChoice(const std::string& (Unit::*actionId)() const);
    void CloseFromBeside();
    void HideCurrentCloud(bool withAction);
    void ShowRangePreview(const Unit& unit);
    void HideRangePreview();

    SelectorManager* _selectors;
    std::vector<const Unit*> _defenseUnits;
    TowerRules _rules;
    InputRouter* _inputRouter = nullptr;
    ILevelStatus* _level = nullptr;
    Cloud _openCloud = Cloud::None;
    TileController* _cloudTile = nullptr;
    TowerBaseController* _cloudTower = nullptr;
    const engine::AudioClip* _refusedSound = nullptr;
    engine::UiCanvas* _canvas = nullptr;
    engine::RectTransform* _closeArea = nullptr;
    CloudMenu* _placementCloud = nullptr;
    CloudMenu* _detailsCloud = nullptr;
    std::vector<CloudButton*> _towerButtons;
    CloudButton* _upgradeButton = nullptr;
    CloudButton* _sellButton = nullptr;
    bool _previewing = false;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
