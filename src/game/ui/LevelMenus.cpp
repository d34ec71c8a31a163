#include "game/ui/LevelMenus.h"

#include "engine/core/Color.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/HeadlessCompleteMenu.h"
#include "game/ui/HeadlessDefeatMenu.h"
#include "game/ui/HeadlessModeCompleteMenu.h"
#include "game/ui/HeadlessPauseMenu.h"
#include "game/ui/MenuPanel.h"

#include <utility>

namespace gridhold {

namespace {

constexpr engine::Color LitStar {1.0f, 0.84f, 0.25f, 1.0f};
constexpr engine::Color UnlitStar {0.3f, 0.3f, 0.33f, 1.0f};
constexpr engine::Color WarningColor {1.0f, 0.45f, 0.4f, 1.0f};
constexpr float StarSize = 110.0f;

constexpr const char* ExitKey = "GAMEPLAY_MENU_EXIT";
constexpr const char* RestartKey = "GAMEPLAY_MENU_RESTART";

// Research, the coin lines, and the save warning.
VictoryLines AddVictoryLines(MenuPanel& panel, int coinLines)
{
    VictoryLines lines;
    lines.Research = &panel.AddLine();
    for (int index = 0; index < coinLines; ++index) {
        lines.Coins.push_back(&panel.AddLine());
    }
    lines.NotSaved = &panel.AddLine();
    lines.NotSaved->SetKey("GAMEPLAY_PROGRESS_NOT_SAVED");
    lines.NotSaved->SetColor(WarningColor);
    return lines;
}

struct CoinLine {
    const char* Key;
    int Value;
};

void FillVictoryLines(const VictoryLines& lines, const engine::Localization& texts, int earned, int result, int total,
                      const std::vector<CoinLine>& coins, bool isHardcore, bool progressSaved)
{
    // Nothing new earned: the points are shown as already claimed.
    lines.Research->SetText(earned > 0 ? texts.Format("GAMEPLAY_COMPLETE_RESEARCH_POINTS", fmt::format("{0} ({1}/{2})", earned, result, total))
                                       : texts.Format("GAMEPLAY_COMPLETE_RESEARCH_POINTS_CLAIMED", fmt::format("{0}/{1}", result, total)));
    for (std::size_t index = 0; index < lines.Coins.size() && index < coins.size(); ++index) {
        lines.Coins[index]->SetText(texts.Format(coins[index].Key, coins[index].Value));
        // The Hardcore campaign pays the coins without telling them.
        lines.Coins[index]->GetSceneObject().SetActive(!isHardcore);
    }
    lines.NotSaved->GetSceneObject().SetActive(!progressSaved);
}

} // namespace

PauseMenuScreen::PauseMenuScreen(const engine::Localization& texts, HeadlessPauseMenu& inner) : _texts(&texts), _inner(&inner)
{
    _subscriptions += _inner->OnContinue.Subscribe([this] { OnContinue.Raise(); });
    _subscriptions += _inner->OnRestart.Subscribe([this] { OnRestart.Raise(); });
    _subscriptions += _inner->OnExit.Subscribe([this] { OnExit.Raise(); });
}

PauseMenuScreen::~PauseMenuScreen() = default;

void PauseMenuScreen::OnCreate()
{
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, "GAMEPLAY_PAUSE_TITLE", 0);
    _panel->AddButton("Continue", "GAMEPLAY_MENU_CONTINUE", [this] {
        // The level resumes once the menu is gone.
        _panel->Close();
        _inner->PressContinue();
    });
    _panel->AddButton("Restart", RestartKey, [this] { _inner->PressRestart(); });
    _panel->AddButton("Exit", ExitKey, [this] { _inner->PressExit(); });
}

void PauseMenuScreen::Show()
{
    _inner->Show();
    _panel->Open();
}

VictoryMenuScreen::VictoryMenuScreen(const engine::Localization& texts, HeadlessCompleteMenu& inner) : _texts(&texts), _inner(&inner)
{
    _subscriptions += _inner->OnExit.Subscribe([this] { OnExit.Raise(); });
}

VictoryMenuScreen::~VictoryMenuScreen() = default;

void VictoryMenuScreen::OnCreate()
{
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, "GAMEPLAY_VICTORY_TITLE", 8);
    for (engine::RectTransform* star : _panel->AddIconRow(MaxStars, StarSize)) {
        auto* image = star->GetSceneObject().GetComponent<engine::UiImage>();
        image->SetSprite("ui_star");
        _stars.push_back(image);
    }
    _lines = AddVictoryLines(*_panel, 4);
    _panel->AddButton("Exit", ExitKey, [this] { _inner->PressExit(); });
}

void VictoryMenuScreen::Show(const NormalVictoryFigures& figures)
{
    _inner->Show(figures);
    for (int index = 0; index < MaxStars; ++index) {
        _stars[static_cast<std::size_t>(index)]->SetColor(index < figures.Stars ? LitStar : UnlitStar);
    }
    FillVictoryLines(_lines, *_texts, figures.ResearchPointsEarned, figures.ResultResearchPoints, figures.TotalResearchPoints,
                     {{"GAMEPLAY_COMPLETE_REWARD", figures.CompleteReward},
                      {"GAMEPLAY_COMPLETE_REWARD_DIFF_BONUS", figures.DifficultyBonus},
                      {"GAMEPLAY_COMPLETE_REWARD_HEALTH_BONUS", figures.HealthBonus},
                      {"GAMEPLAY_COMPLETE_TOTAL", figures.TotalReward}},
                     figures.IsHardcore, figures.ProgressSaved);
    _panel->Open();
}

bool VictoryMenuScreen::IsStarLit(int index) const
{
    return index >= 0 && index < MaxStars && _stars[static_cast<std::size_t>(index)]->GetColor() == LitStar;
}

ModeVictoryMenuScreen::ModeVictoryMenuScreen(const engine::Localization& texts, HeadlessModeCompleteMenu& inner, std::string titleKey)
    : _texts(&texts), _inner(&inner), _titleKey(std::move(titleKey))
{
    _subscriptions += _inner->OnExit.Subscribe([this] { OnExit.Raise(); });
}

ModeVictoryMenuScreen::~ModeVictoryMenuScreen() = default;

void ModeVictoryMenuScreen::OnCreate()
{
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, _titleKey, 6);
    _lines = AddVictoryLines(*_panel, 4);
    _panel->AddButton("Exit", ExitKey, [this] { _inner->PressExit(); });
}

void ModeVictoryMenuScreen::Show(const ModeVictoryFigures& figures)
{
    _inner->Show(figures);
    FillVictoryLines(_lines, *_texts, figures.ResearchPointsEarned, figures.ResultResearchPoints, figures.TotalResearchPoints,
                     {{"GAMEPLAY_COMPLETE_REWARD", figures.CompleteReward},
                      {"GAMEPLAY_COMPLETE_REWARD_DIFF_BONUS", figures.DifficultyBonus},
                      {"GAMEPLAY_COMPLETE_REWARD_MODE_BONUS", figures.ModeBonus},
                      {"GAMEPLAY_COMPLETE_TOTAL", figures.TotalReward}},
                     figures.IsHardcore, figures.ProgressSaved);
    _panel->Open();
}

DefeatMenuScreen::DefeatMenuScreen(const engine::Localization& texts, HeadlessDefeatMenu& inner, std::string titleKey, TipChooser tip)
    : _texts(&texts), _inner(&inner), _titleKey(std::move(titleKey)), _chooseTip(std::move(tip))
{
    _subscriptions += _inner->OnRestart.Subscribe([this] { OnRestart.Raise(); });
    _subscriptions += _inner->OnExit.Subscribe([this] { OnExit.Raise(); });
}

DefeatMenuScreen::~DefeatMenuScreen() = default;

void DefeatMenuScreen::OnCreate()
{
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, _titleKey, 2);
    _tip = &_panel->AddLine(2);
    _panel->AddButton("Restart", RestartKey, [this] { _inner->PressRestart(); });
    _panel->AddButton("Exit", ExitKey, [this] { _inner->PressExit(); });
}

void DefeatMenuScreen::Show()
{
    _inner->Show();
    const std::string tip = _chooseTip ? _chooseTip() : std::string {};
    _tip->GetSceneObject().SetActive(!tip.empty());
    if (!tip.empty()) {
        _tip->SetKey(tip);
    }
    _panel->Open();
}

} // namespace gridhold
