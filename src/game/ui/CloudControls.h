#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/IGameplayControls.h"

#include <vector>

namespace gridhold::engine {
class AudioClip;
class RectTransform;
class UiCanvas;
} // namespace gridhold::engine

namespace gridhold {

class CloudButton;
class CloudMenu;
class HeadlessControls;
class ILevelStatus;
class SelectorManager;

// The battlefield's tower menus drawn with the interface toolkit and tapped by the player: the
// placement cloud (a button per tower kind of the side, with its price) and the details cloud
// (upgrade with its price, or why not; sell with its value). What may be chosen, the input
// router's gates and the events raised are those of the headless controls, which keep the open
// cloud: these draw it, turn taps on its buttons into its choices, and tell on its events. A tap
// beside an open cloud closes it without a choice (once it has finished scaling in); a tap on a
// greyed button is refused with a sound. While a placement button is held, the battlefield
// previews that tower's range at the cell (when markers are given).
class CloudControls final : public engine::Component, public IGameplayControls {
public:
    // Drawn above the level's other interface, so that a tap beside an open cloud only closes it.
    static constexpr int SortOrder = 10;
    static constexpr const char* RefusedSound = "ui_error";

    CloudControls(HeadlessControls& choices, SelectorManager* rangePreview);

    void Init(const std::vector<const Unit*>& defenseUnits, ILevelStatus& level, InputRouter& inputRouter,
              CampaignGameContext& context) override;
    bool ShowPlaceTowerCloud(TileController& tile) override;
    bool ShowTowerDetailsMenu(TileController& tile, TowerBaseController& tower) override;
    void HideAll() override;
    void ShowLockSelector(engine::Vector2 position) override;
    void ShowObjectSelector(MapObject& mapObject) override;
    void HideObjectSelector() override;
    void ShowUnitSelector(EnemyBaseController& enemy) override;
    void HideUnitSelector() override;

    // A tap on a button that cannot be used now (after its sound).
    engine::Event<const CloudButton&> OnChoiceRefused;

    // The pieces on screen, for tests and tools.
    CloudMenu& PlacementCloud() const { return *_placementCloud; }
    CloudMenu& DetailsCloud() const { return *_detailsCloud; }
    // One per tower kind the side offers, in the side's order.
    const std::vector<CloudButton*>& TowerButtons() const { return _towerButtons; }
    CloudButton& UpgradeButton() const { return *_upgradeButton; }
    CloudButton& SellButton() const { return *_sellButton; }
    engine::RectTransform& CloseArea() const { return *_closeArea; }
    engine::UiCanvas& Canvas() const { return *_canvas; }

protected:
    void OnCreate() override;

private:
    void BuildTowerButtons();
    void RefreshButtons();
    // Puts the cloud next to the cell, kept inside the safe area of the current screen.
    void PlaceNextTo(CloudMenu& cloud, const TileController& tile);
    // The button's choice when it accepts one, else its refusal.
    void Press(const CloudButton& button, void (HeadlessControls::*choice)());
    void PressTower(const CloudButton& button, const Unit& unit);
    void Refuse(const CloudButton& button);
    void CloseFromBeside();
    void HideDrawnCloud(CloudMenu& cloud);
    void ShowRangePreview(const Unit& unit);
    void HideRangePreview();

    HeadlessControls* _choices;
    SelectorManager* _rangePreview;
    ILevelStatus* _level = nullptr;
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
