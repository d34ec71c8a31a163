#include "game/ui/LevelMenus.h"

#include "engine/core/Color.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/MenuPanel.h"

#include <array>
#include <utility>

namespace gridhold {

namespace {

// Besides tinting the star this marks it as earned: IsStarLit compares the image's colour with it,
// so a star tinted in another way would read as unlit.
constexpr engine::Color LitStar {1.0f, 0.84f, 0.25f, 1.0f};
constexpr engine::Color UnlitStar {0.3f, 0.3f, 0.33f, 1.0f};
constexpr engine::Color WarningColor {1.0f, 0.45f, 0.4f, 1.0f};
constexpr float StarSize = 110.0f;

constexpr const char* ExitKey = "GAMEPLAY_MENU_EXIT";
constexpr const char* RestartKey = "GAMEPLAY_MENU_RESTART";

// The reward, the bonus for the difficulty, the bonus of the win's kind (health or mode) and
// the total.
constexpr int CoinLines = 4;

// Research, the coin lines, and the save warning.
VictoryLines AddVictoryLines(MenuPanel& panel)
{
    VictoryLines lines;
    lines.Research = &panel.AddLine();
    for (int index = 0; index < CoinLines; ++index) {
        lines.Coins.push_back(&panel.AddLine());
    }
    lines.NotSaved = &panel.AddLine();
    lines.NotSaved->SetKey("GAMEPLAY_PROGRESS_NOT_SAVED");
    lines.NotSaved->SetColor(WarningColor);
    return lines;
}

// Key is a borrowed pointer, so it must stay valid until the line has been formatted; the callers
// pass string literals.
struct CoinLine {
    const char* Key;
    int Value;
};

// Either victory's figures; `bonus` is the line that tells the two apart.
template <typename Figures>
void FillVictoryLines(const VictoryLines& lines, const engine::Localization& texts, const Figures& figures, CoinLine bonus)
{
    const int earned = figures.ResearchPointsEarned;
    const int result = figures.ResultResearchPoints;
    const int total = figures.TotalResearchPoints;
    // Nothing new earned: the points are shown as already claimed.
    lines.Research->SetText(earned > 0 ? texts.Format("GAMEPLAY_COMPLETE_RESEARCH_POINTS", fmt::format("{0} ({1}/{2})", earned, result, total))
                                       : texts.Format("GAMEPLAY_COMPLETE_RESEARCH_POINTS_CLAIMED", fmt::format("{0}/{1}", result, total)));
    const std::array<CoinLine, CoinLines> coins {{{"GAMEPLAY_COMPLETE_REWARD", figures.CompleteReward},
                                                  {"GAMEPLAY_COMPLETE_REWARD_DIFF_BONUS", figures.DifficultyBonus},
                                                  bonus,
                                                  {"GAMEPLAY_COMPLETE_TOTAL", figures.TotalReward}}};
    for (std::size_t index = 0; index < lines.Coins.size(); ++index) {
        lines.Coins[index]->SetText(texts.Format(coins[index].Key, coins[index].Value));
        // The Hardcore campaign pays the coins without telling them.
        lines.Coins[index]->GetSceneObject().SetActive(!figures.IsHardcore);
    }
    lines.NotSaved->GetSceneObject().SetActive(!figures.ProgressSaved);
}

// The index is the button's place in the order of AddButton calls. It is not checked, so it must
// be below the number of buttons added.
engine::UiButton& ButtonOf(const MenuPanel& panel, std::size_t index)
{
    return *panel.Buttons()[index];
}

} // namespace

// The texts are kept by pointer, so they must outlive the screen.
PauseMenuScreen::PauseMenuScreen(const engine::Localization& texts) : _texts(&texts) {}

// Defined here because the header only forward-declares MenuPanel, and destroying the unique_ptr
// needs the complete type.
PauseMenuScreen::~PauseMenuScreen() = default;

void PauseMenuScreen::OnCreate()
{
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, "GAMEPLAY_PAUSE_TITLE");
    // The level resumes once the menu is gone.
    _panel->AddButton("Continue", "GAMEPLAY_MENU_CONTINUE", [this] { _panel->Close([this] { OnContinue.Raise(); }); });
    // Restart and exit leave the menu up while the level changes scene.
    _panel->AddButton("Restart", RestartKey, [this] { OnRestart.Raise(); });
    // The panel is locked before either handler runs and neither one unlocks it, so a second tap
    // raises nothing until the menu is shown again.
    _panel->AddButton("Exit", ExitKey, [this] { OnExit.Raise(); });
}

void PauseMenuScreen::Show()
{
    _panel->Open();
}

bool PauseMenuScreen::IsShown() const
{
    return _panel->IsOpen();
}

// Goes through the same Press as a tap, so the lock covers both ways in. Index 0 is Continue
// because OnCreate adds it first.
bool PauseMenuScreen::PressContinue()
{
    return _panel->Press(0);
}

engine::UiButton& PauseMenuScreen::ContinueButton() const
{
    return ButtonOf(*_panel, 0);
}

engine::UiButton& PauseMenuScreen::RestartButton() const
{
    return ButtonOf(*_panel, 1);
}

engine::UiButton& PauseMenuScreen::ExitButton() const
{
    return ButtonOf(*_panel, 2);
}

ResultMenuScreen::ResultMenuScreen(const engine::Localization& texts, std::string titleKey)
    : _texts(&texts), _titleKey(std::move(titleKey))
{
}

ResultMenuScreen::~ResultMenuScreen() = default;

void ResultMenuScreen::OnCreate()
{
    _panel = std::make_unique<MenuPanel>(GetSceneObject(), *_texts, _titleKey);
    AddContent(*_panel);
    _panel->AddButton("Restart", RestartKey, [this] { OnRestart.Raise(); });
    _panel->AddButton("Exit", ExitKey, [this] { OnExit.Raise(); });
}

engine::UiButton& ResultMenuScreen::RestartButton() const
{
    return ButtonOf(*_panel, 0);
}

engine::UiButton& ResultMenuScreen::ExitButton() const
{
    return ButtonOf(*_panel, 1);
}

VictoryMenuScreen::VictoryMenuScreen(const engine::Localization& texts) : ResultMenuScreen(texts, "GAMEPLAY_VICTORY_TITLE") {}

void VictoryMenuScreen::AddContent(MenuPanel& panel)
{
    for (engine::RectTransform* star : panel.AddIconRow(MaxStars, StarSize)) {
        auto* image = star->GetSceneObject().GetComponent<engine::UiImage>();
        image->SetSprite("ui_star");
        _stars.push_back(image);
    }
    _lines = AddVictoryLines(panel);
}

// Each star's tween holds a bare pointer to its rect, so it must not run on after the screen is
// destroyed. The panel cancels only its own animation.
void VictoryMenuScreen::OnDestroy()
{
    for (engine::UiImage* star : _stars) {
        GetEngine().GetTweens().Cancel(star);
    }
}

void VictoryMenuScreen::Show(const NormalVictoryFigures& figures)
{
    _shown = figures;
    for (int index = 0; index < MaxStars; ++index) {
        engine::UiImage& star = *_stars[static_cast<std::size_t>(index)];
        star.SetColor(index < figures.Stars ? LitStar : UnlitStar);
        // The stars earned grow in once the menu is in; the others wait as empty shapes.
        star.GetSceneObject().GetComponent<engine::RectTransform>()->SetScale(index < figures.Stars ? engine::Vector2 {} : engine::Vector2 {1.0f, 1.0f});
    }
    FillVictoryLines(_lines, Texts(), figures, {"GAMEPLAY_COMPLETE_REWARD_HEALTH_BONUS", figures.HealthBonus});
    Panel().Open([this] { GrowStars(); });
}

// Staggers the stars by their delay: with three earned they start at 0, 1 and 2 seconds and the
// last is done at 3. The bound on MaxStars keeps a larger figure inside the list. OutBack
// overshoots, so a star swells past full size before it settles.
void VictoryMenuScreen::GrowStars()
{
    engine::TweenManager& tweens = GetEngine().GetTweens();
    for (int index = 0; index < MaxStars && index < _shown->Stars; ++index) {
        engine::UiImage* star = _stars[static_cast<std::size_t>(index)];
        auto* rect = star->GetSceneObject().GetComponent<engine::RectTransform>();
        tweens.To(star, 0.0f, 1.0f, StarAnimationTime, [rect](float scale) { rect->SetScale({scale, scale}); })
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(index) * StarAnimationTime)
            .SetIgnoreTimeScale();
    }
}

// An index outside the row gives false.
bool VictoryMenuScreen::IsStarLit(int index) const
{
    return index >= 0 && index < MaxStars && _stars[static_cast<std::size_t>(index)]->GetColor() == LitStar;
}

// Unlike IsStarLit this does not check the index, which must be from 0 to MaxStars - 1. Both axes
// get the same scale, so x stands for the star.
float VictoryMenuScreen::StarScale(int index) const
{
    return _stars[static_cast<std::size_t>(index)]->GetSceneObject().GetComponent<engine::RectTransform>()->GetScale().x;
}

ModeVictoryMenuScreen::ModeVictoryMenuScreen(const engine::Localization& texts, std::string titleKey)
    : ResultMenuScreen(texts, std::move(titleKey))
{
}

void ModeVictoryMenuScreen::AddContent(MenuPanel& panel)
{
    _lines = AddVictoryLines(panel);
}

void ModeVictoryMenuScreen::Show(const ModeVictoryFigures& figures)
{
    _shown = figures;
    FillVictoryLines(_lines, Texts(), figures, {"GAMEPLAY_COMPLETE_REWARD_MODE_BONUS", figures.ModeBonus});
    Panel().Open();
}

DefeatMenuScreen::DefeatMenuScreen(const engine::Localization& texts, std::string titleKey, TipChooser tip)
    : ResultMenuScreen(texts, std::move(titleKey)), _chooseTip(std::move(tip))
{
}

void DefeatMenuScreen::AddContent(MenuPanel& panel)
{
    _tip = &panel.AddLine(2);
    _tipGroup = &_tip->GetSceneObject().AddComponent<engine::CanvasGroup>();
}

// The fade writes to the group through a bare pointer, so it has to stop before the group goes.
void DefeatMenuScreen::OnDestroy()
{
    GetEngine().GetTweens().Cancel(_tipGroup);
}

void DefeatMenuScreen::Show()
{
    ++_showCount;
    const std::string tip = _chooseTip ? _chooseTip() : std::string {};
    _tip->GetSceneObject().SetActive(!tip.empty());
    if (!tip.empty()) {
        _tip->SetText(tip);
        _tipGroup->SetAlpha(0.0f);
        GetEngine().GetTweens().Cancel(_tipGroup);
        GetEngine()
            .GetTweens()
            .To(_tipGroup, 0.0f, 1.0f, TipFadeTime, [group = _tipGroup](float alpha) { group->SetAlpha(alpha); })
            .SetDelay(TipDelay)
            .SetIgnoreTimeScale();
    }
    Panel().Open();
}

float DefeatMenuScreen::TipAlpha() const
{
    return _tipGroup->GetAlpha();
}

} // namespace gridhold
