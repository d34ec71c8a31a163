#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/UIToggleGroup.h"

#include <map>
#include <vector>

namespace gridhold::engine {
class RectTransform;
class SceneObject;
class UiText;
}

namespace gridhold {

class AppServices;
class CampaignProgress;
class IUpgradable;
class UIBaseButton;
class UIPopupManager;
class UIToggle;
class UIUpgradeButton;

// The research hangar: a tab each for the towers and the abilities of the campaign's side, a
// column with one toggle per item, the chosen item's tree laid out on its grid with dotted lines
// from each element to the ones it leads to, and the chosen element's description, price and buy
// button. An element can be bought once every element leading to it is researched and the
// research points cover it; the reset button refunds all research after asking.
class UIUpgradeView final : public engine::Component {
public:
    static UIUpgradeView& Create(engine::RectTransform& area, AppServices& app, UIPopupManager& popups);

    void SelectTab(bool towers);
    void SelectItem(const IUpgradable& item);
    void SelectUpgrade(UIUpgradeButton& button);
    void BuySelected();
    void AskReset();

    const std::vector<UIToggle*>& ItemToggles(bool towers) const { return towers ? _towerToggles : _abilityToggles; }
    const std::vector<UIUpgradeButton*>& Buttons(const IUpgradable& item) const { return _panels.at(&item).Buttons; }
    UIBaseButton& BuyButton() const { return *_buyButton; }
    UIBaseButton& ResetButton() const { return *_resetButton; }
    bool CanBuySelected() const;
    const engine::UiText& Status() const { return *_status; }
    const engine::UiText& Title() const { return *_title; }

protected:
    void OnEnable() override;

private:
    struct TreePanel {
        engine::SceneObject* Object = nullptr;
        std::vector<UIUpgradeButton*> Buttons;
    };

    void Build(engine::RectTransform& area);
    void AddItems(engine::RectTransform& column, const std::vector<const IUpgradable*>& items, std::vector<UIToggle*>& toggles,
                  UIToggleGroup& group, engine::RectTransform& treeArea);
    void BuildTree(engine::RectTransform& treeArea, const IUpgradable& item);
    void RefreshButtons();
    void RefreshDescription();
    CampaignProgress& Record() const;

    AppServices* _app = nullptr;
    UIPopupManager* _popups = nullptr;
    UIToggleGroup _tabGroup;
    UIToggleGroup _towerGroup;
    UIToggleGroup _abilityGroup;
    UIToggle* _towersTab = nullptr;
    UIToggle* _abilitiesTab = nullptr;
    engine::SceneObject* _towerColumn = nullptr;
    engine::SceneObject* _abilityColumn = nullptr;
    // The side's towers and abilities, in the order of their toggles.
    std::vector<const IUpgradable*> _towers;
    std::vector<const IUpgradable*> _abilities;
    std::vector<UIToggle*> _towerToggles;
    std::vector<UIToggle*> _abilityToggles;
    std::map<const IUpgradable*, TreePanel> _panels;
    const IUpgradable* _item = nullptr;
    UIUpgradeButton* _selected = nullptr;
    engine::UiText* _title = nullptr;
    engine::UiText* _description = nullptr;
    engine::UiText* _price = nullptr;
    engine::UiText* _status = nullptr;
    UIBaseButton* _buyButton = nullptr;
    UIBaseButton* _resetButton = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
