#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/ui/UIToggleGroup.h"

#include <functional>
#include <vector>

namespace gridhold::engine {
class RectTransform;
class SceneObject;
class UiText;
}

namespace gridhold {

class AppServices;
class UIBaseButton;
class UIToggle;

// The encyclopedia of the campaign's side, in three pages: its towers and abilities, the enemies
// it meets (nine to a page) and the tips. A tower whose unlocking level is not open yet, or an
// enemy the player has not been shown, is locked and cannot be chosen. Each visit starts on the
// first item of a page; a locked first item keeps the details of the item chosen last.
class UIEncyclopediaView final : public engine::Component {
public:
    static constexpr std::size_t EnemiesPerPage = 9;

    static UIEncyclopediaView& Create(engine::RectTransform& area, AppServices& app);

    void ShowPage(std::size_t page);
    void SelectEnemyPage(std::size_t page);
    void PrevEnemyPage() { SelectEnemyPage(_enemyPage == 0 ? 0 : _enemyPage - 1); }
    void NextEnemyPage() { SelectEnemyPage(_enemyPage + 1); }
    void PrevTip();
    void NextTip();

    const std::vector<UIToggle*>& TowerToggles() const { return _towerToggles; }
    const std::vector<UIToggle*>& EnemyToggles() const { return _enemyToggles; }
    std::size_t EnemyPageCount() const { return _enemyPages.size(); }
    const engine::UiText& EnemyPageIndicator() const { return *_enemyIndicator; }
    const engine::UiText& TipIndicator() const { return *_tipIndicator; }
    const engine::UiText& TipText() const { return *_tipText; }
    // The title of the towers' (0) or the enemies' (1) details.
    const engine::UiText& DetailsTitle(std::size_t page) const { return *_detailTitles.at(page); }

protected:
    void OnEnable() override;

private:
    // A toggle for an item under `parent`; `show` fills the page's details when it is chosen.
    UIToggle& AddItem(engine::RectTransform& parent, const std::string& name, const std::string& title, engine::Vector2 position,
                      engine::Vector2 size, bool locked, UIToggleGroup& group, std::function<void()> show);
    void BuildTowers(engine::RectTransform& page);
    void BuildEnemies(engine::RectTransform& page);
    void BuildTips(engine::RectTransform& page);
    // The page's details panel: a title and a text.
    void AddDetails(engine::RectTransform& page);
    void ShowDetails(std::size_t page, const std::string& title, const std::string& text);
    void ShowTip();

    AppServices* _app = nullptr;
    std::vector<engine::SceneObject*> _pages;
    std::vector<UIToggle*> _pageTabs;
    UIToggleGroup _tabGroup;
    UIToggleGroup _towerGroup;
    UIToggleGroup _enemyGroup;
    std::vector<UIToggle*> _towerToggles;
    std::vector<UIToggle*> _enemyToggles;
    std::vector<engine::SceneObject*> _enemyPages;
    std::size_t _enemyPage = 0;
    int _currentTip = 0;
    std::vector<engine::UiText*> _detailTitles;
    std::vector<engine::UiText*> _detailTexts;
    engine::UiText* _enemyIndicator = nullptr;
    engine::UiText* _tipText = nullptr;
    engine::UiText* _tipIndicator = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
