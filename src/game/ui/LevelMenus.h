#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/ICompleteMenu.h"
#include "game/ui/IDefeatMenu.h"
#include "game/ui/IModeCompleteMenu.h"
#include "game/ui/IPauseMenu.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gridhold::engine {
class Localization;
class UiImage;
class UiText;
} // namespace gridhold::engine

namespace gridhold {

class HeadlessCompleteMenu;
class HeadlessDefeatMenu;
class HeadlessModeCompleteMenu;
class HeadlessPauseMenu;
class MenuPanel;

// The level's menus drawn with the interface toolkit and pressed by the player. Each wraps the
// headless menu of its kind: that one keeps what was shown and raises the events, these draw it
// and turn the player's presses into its presses, so a reader of the headless menus sees the
// same level either way.

// Continue (the menu closes first), restart or leave.
class PauseMenuScreen final : public engine::Component, public IPauseMenu {
public:
    PauseMenuScreen(const engine::Localization& texts, HeadlessPauseMenu& inner);
    ~PauseMenuScreen() override;

    void Show() override;
    MenuPanel& Panel() const { return *_panel; }

protected:
    void OnCreate() override;

private:
    const engine::Localization* _texts;
    HeadlessPauseMenu* _inner;
    std::unique_ptr<MenuPanel> _panel;
    engine::SubscriptionSet _subscriptions;
};

// The lines the victory menus share: research points, the coin lines, and a warning when the
// win could not be saved.
struct VictoryLines {
    engine::UiText* Research = nullptr;
    std::vector<engine::UiText*> Coins;
    engine::UiText* NotSaved = nullptr;
};

// A Normal-mode win: the stars, research points and coins the level's rewards came to.
class VictoryMenuScreen final : public engine::Component, public ICompleteMenu {
public:
    static constexpr int MaxStars = 3;

    VictoryMenuScreen(const engine::Localization& texts, HeadlessCompleteMenu& inner);
    ~VictoryMenuScreen() override;

    void Show(const NormalVictoryFigures& figures) override;
    MenuPanel& Panel() const { return *_panel; }
    const VictoryLines& Lines() const { return _lines; }
    // Stars gained are drawn lit.
    bool IsStarLit(int index) const;

protected:
    void OnCreate() override;

private:
    const engine::Localization* _texts;
    HeadlessCompleteMenu* _inner;
    std::unique_ptr<MenuPanel> _panel;
    std::vector<engine::UiImage*> _stars;
    VictoryLines _lines;
    engine::SubscriptionSet _subscriptions;
};

// A Heroic or Iron win: research points and coins with the mode's bonus.
class ModeVictoryMenuScreen final : public engine::Component, public IModeCompleteMenu {
public:
    ModeVictoryMenuScreen(const engine::Localization& texts, HeadlessModeCompleteMenu& inner, std::string titleKey);
    ~ModeVictoryMenuScreen() override;

    void Show(const ModeVictoryFigures& figures) override;
    MenuPanel& Panel() const { return *_panel; }
    const VictoryLines& Lines() const { return _lines; }

protected:
    void OnCreate() override;

private:
    const engine::Localization* _texts;
    HeadlessModeCompleteMenu* _inner;
    std::string _titleKey;
    std::unique_ptr<MenuPanel> _panel;
    VictoryLines _lines;
    engine::SubscriptionSet _subscriptions;
};

// A lost level (or a failed mission): a tip, restart or leave.
class DefeatMenuScreen final : public engine::Component, public IDefeatMenu {
public:
    // Gives the text key of the tip to show when the menu opens; empty for none.
    using TipChooser = std::function<std::string()>;

    DefeatMenuScreen(const engine::Localization& texts, HeadlessDefeatMenu& inner, std::string titleKey, TipChooser tip);
    ~DefeatMenuScreen() override;

    void Show() override;
    MenuPanel& Panel() const { return *_panel; }
    engine::UiText& Tip() const { return *_tip; }

protected:
    void OnCreate() override;

private:
    const engine::Localization* _texts;
    HeadlessDefeatMenu* _inner;
    std::string _titleKey;
    TipChooser _chooseTip;
    std::unique_ptr<MenuPanel> _panel;
    engine::UiText* _tip = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
