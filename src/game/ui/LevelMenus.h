#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/ModeVictoryFigures.h"
#include "game/ui/NormalVictoryFigures.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridhold::engine {
class CanvasGroup;
class Localization;
class UiButton;
class UiImage;
class UiText;
} // namespace gridhold::engine

namespace gridhold {

class MenuPanel;

// The level's menus. Each fades in over the level and takes a single press once it is in (see
// MenuPanel); what it was shown stays readable, for the simulator and for tests.

// Continue (the menu goes first, then the level resumes), restart or leave.
class PauseMenuScreen final : public engine::Component {
public:
    engine::Event<> OnContinue;
    engine::Event<> OnRestart;
    engine::Event<> OnExit;

    explicit PauseMenuScreen(const engine::Localization& texts);
    ~PauseMenuScreen() override;

    void Show();
    // From its show until it has faded out after Continue.
    bool IsShown() const;
    // Continue as its button gives it (the back key's way); false while the menu takes no press.
    bool PressContinue();
    MenuPanel& Panel() const { return *_panel; }
    engine::UiButton& ContinueButton() const;
    engine::UiButton& RestartButton() const;
    engine::UiButton& ExitButton() const;

protected:
    void OnCreate() override;

private:
    const engine::Localization* _texts;
    std::unique_ptr<MenuPanel> _panel;
};

// The lines the victory menus share: research points, the coin lines, and a warning when the
// win could not be saved.
struct VictoryLines {
    engine::UiText* Research = nullptr;
    std::vector<engine::UiText*> Coins;
    engine::UiText* NotSaved = nullptr;
};

// The frame the result menus share: a panel under its title, what the menu shows, and Restart
// (the level again) and Exit (leave it) along the bottom.
class ResultMenuScreen : public engine::Component {
public:
    engine::Event<> OnRestart;
    engine::Event<> OnExit;

    ~ResultMenuScreen() override;

    MenuPanel& Panel() const { return *_panel; }
    engine::UiButton& RestartButton() const;
    engine::UiButton& ExitButton() const;

protected:
    ResultMenuScreen(const engine::Localization& texts, std::string titleKey);

    void OnCreate() final;
    // What the menu shows between its title and its buttons.
    virtual void AddContent(MenuPanel& panel) = 0;
    const engine::Localization& Texts() const { return *_texts; }

private:
    const engine::Localization* _texts;
    std::string _titleKey;
    std::unique_ptr<MenuPanel> _panel;
};

// A Normal-mode win: the stars, research points and coins the level's rewards came to. The stars
// grow in one after another once the menu is in.
class VictoryMenuScreen final : public ResultMenuScreen {
public:
    static constexpr int MaxStars = 3;
    // Real seconds each star takes to grow; the next starts when it is done.
    static constexpr float StarAnimationTime = 1.0f;

    explicit VictoryMenuScreen(const engine::Localization& texts);

    void Show(const NormalVictoryFigures& figures);
    // The figures of the last show.
    const std::optional<NormalVictoryFigures>& Shown() const { return _shown; }
    const VictoryLines& Lines() const { return _lines; }
    // Stars gained are drawn lit.
    bool IsStarLit(int index) const;
    // How far the star has grown in, from 0 to 1.
    float StarScale(int index) const;

protected:
    void AddContent(MenuPanel& panel) override;
    void OnDestroy() override;

private:
    void GrowStars();

    std::vector<engine::UiImage*> _stars;
    VictoryLines _lines;
    std::optional<NormalVictoryFigures> _shown;
};

// A Heroic or Iron win: research points and coins with the mode's bonus.
class ModeVictoryMenuScreen final : public ResultMenuScreen {
public:
    ModeVictoryMenuScreen(const engine::Localization& texts, std::string titleKey);

    void Show(const ModeVictoryFigures& figures);
    const std::optional<ModeVictoryFigures>& Shown() const { return _shown; }
    const VictoryLines& Lines() const { return _lines; }

protected:
    void AddContent(MenuPanel& panel) override;

private:
    VictoryLines _lines;
    std::optional<ModeVictoryFigures> _shown;
};

// A lost level (or a failed mission): a tip that fades in a moment after the menu.
class DefeatMenuScreen final : public ResultMenuScreen {
public:
    // Gives the text of the tip to show when the menu opens; empty for none.
    using TipChooser = std::function<std::string()>;
    // Real seconds before the tip fades in, and of its fade.
    static constexpr float TipDelay = 0.25f;
    static constexpr float TipFadeTime = 0.25f;

    DefeatMenuScreen(const engine::Localization& texts, std::string titleKey, TipChooser tip);

    void Show();
    bool IsShown() const { return _showCount > 0; }
    int ShowCount() const { return _showCount; }
    engine::UiText& Tip() const { return *_tip; }
    float TipAlpha() const;

protected:
    void AddContent(MenuPanel& panel) override;
    void OnDestroy() override;

private:
    TipChooser _chooseTip;
    engine::UiText* _tip = nullptr;
    engine::CanvasGroup* _tipGroup = nullptr;
    int _showCount = 0;
};

} // namespace gridhold
