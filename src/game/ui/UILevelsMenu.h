#pragma once

#include "game/ui/IMenuBack.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIMenu.h"

#include <memory>
#include <vector>

namespace gridhold::engine {
class RectTransform;
class Scene;
class SceneObject;
class UiScrollView;
}

namespace gridhold {

class CampaignProgress;
class UIBoostersShopView;
class UIEncyclopediaView;
class UICampaignLevelButton;
class UICampaignLevelDetailsPopup;
class UIPopupManager;
class UIUpgradeView;

// The campaign's menu: the scrolling map of its levels, the research hangar, the booster shop, the
// encyclopedia and the awards, switched by the tabs of the top bar beside the coin and research balances. It shows the
// campaign-complete message once when the campaign has been won.
class UILevelsMenu final : public UIMenu, public IMenuBack {
public:
    static constexpr const char* SceneName = "LevelsMenu";
    static constexpr const char* CompleteMessageShownKey = "CompleteMessageShown";
    static constexpr const char* LevelAnimatedKeyPrefix = "WasLevelAnimated";

    static UILevelsMenu& Build(engine::Scene& scene, const MenuServices& services);

    explicit UILevelsMenu(const MenuServices& services);
    ~UILevelsMenu() override;

    void ShowMap();
    void ShowHangar();
    void ShowShop();
    void ShowEncyclopedia();
    void ShowAwards();
    // Scrolls the map so that the level's button is in the middle.
    void CheckFocus(const UICampaignLevelButton& button);
    bool GoBack() override;

    const std::vector<UICampaignLevelButton*>& LevelButtons() const { return _buttons; }
    UIPopupManager& Popups() const { return *_popups; }
    UICampaignLevelDetailsPopup& LevelDetails() const { return *_details; }
    UIUpgradeView& Hangar() const { return *_hangar; }
    UIBoostersShopView& Shop() const { return *_shop; }
    UIEncyclopediaView& Encyclopedia() const { return *_encyclopedia; }
    const engine::UiScrollView& MapScroll() const { return *_scroll; }

protected:
    void OnStart() override;

private:
    void BuildTopBar(engine::RectTransform& canvas, CampaignProgress& record);
    void BuildMap(engine::RectTransform& canvas, CampaignProgress& record);
    engine::Routine ShowCompleteMessage();
    engine::Routine CheckNewTowers();
    engine::RectTransform& AddCanvas(engine::RectTransform& canvas, const char* name);

    MenuServices _services;
    UIPopupManager* _popups = nullptr;
    UICampaignLevelDetailsPopup* _details = nullptr;
    engine::SceneObject* _mapCanvas = nullptr;
    engine::SceneObject* _hangarCanvas = nullptr;
    engine::SceneObject* _shopCanvas = nullptr;
    engine::SceneObject* _encyclopediaCanvas = nullptr;
    engine::SceneObject* _awardsCanvas = nullptr;
    engine::UiScrollView* _scroll = nullptr;
    engine::RectTransform* _viewport = nullptr;
    engine::RectTransform* _content = nullptr;
    UIUpgradeView* _hangar = nullptr;
    UIBoostersShopView* _shop = nullptr;
    UIEncyclopediaView* _encyclopedia = nullptr;
    std::vector<UICampaignLevelButton*> _buttons;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
