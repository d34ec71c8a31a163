#include "game/ui/UICampaignLevelDetailsPopup.h"

#include "content/levels/CampaignLevel.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/progress/LevelScore.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/CampaignCounters.h"
#include "game/ui/DifficultyName.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIPopupTip.h"
#include "game/ui/UIToggle.h"
#include "game/world/CampaignGameContext.h"

#include <fmt/format.h>

namespace gridhold {

namespace mw = menu_widgets;

namespace {

// The shared level scene every level's map scene is loaded with.
constexpr const char* GameplaySceneName = "Gameplay";
constexpr engine::Vector2 ToggleSize {300.0f, mw::ButtonHeight};

// Builds one toggle of the mode row or the difficulty row. The toggle is given the group's
// address, so the group must outlive it; both groups are members of the popup.
UIToggle& AddToggle(engine::RectTransform& parent, const std::string& name, const std::string& key, float x, float y,
                    UIToggleGroup& group)
{
    auto& toggle = mw::AddButton<UIToggle>(parent, name, {0.5f, 0.5f}, ToggleSize, {x, y}, key);
    toggle.SetView(toggle.GetSceneObject().GetComponent<engine::UiImage>(), {mw::ButtonColor, {}}, {mw::SelectedColor, {}},
                   {mw::LockedColor, {}});
    toggle.SetToggleGroup(&group);
    return toggle;
}

} // namespace

UICampaignLevelDetailsPopup& UICampaignLevelDetailsPopup::Create(engine::RectTransform& parent, AppServices& app)
{
    engine::RectTransform& rect = mw::AddPanel(parent, "LevelDetailsPopup", {0.5f, 0.5f}, {1400.0f, 960.0f}, {}, mw::PanelColor);
    auto& popup = rect.GetSceneObject().AddComponent<UICampaignLevelDetailsPopup>();
    popup._app = &app;
    popup._titleLabel = &mw::AddLabel(rect, "Title", {0.5f, 1.0f}, {1300.0f, 90.0f}, {0.0f, -50.0f}, 64.0f);
    // Room for three lines above the mode toggles: a challenge's rules and description take that in Russian.
    popup._descriptionLabel = &mw::AddLabel(rect, "Description", {0.5f, 1.0f}, {1300.0f, 160.0f}, {0.0f, -150.0f}, 38.0f);
    popup._rulesLabel = &mw::AddLabel(rect, "Rules", {0.5f, 1.0f}, {1300.0f, 160.0f}, {0.0f, -150.0f}, 38.0f);

    const std::array<std::pair<const char*, const char*>, 3> modes {
        {{"Mode_Normal", "MENU_MODE_NORMAL"}, {"Mode_Heroic", "MENU_MODE_HEROIC"}, {"Mode_Iron", "MENU_MODE_IRON"}}};
    for (std::size_t index = 0; index < modes.size(); ++index) {
        UIToggle& toggle = AddToggle(rect, modes[index].first, modes[index].second, (static_cast<float>(index) - 1.0f) * 340.0f,
                                     110.0f, popup._gameModeGroup);
        const auto mode = static_cast<LevelMode>(index);
        popup._subscriptions += toggle.OnToggleChanged.Subscribe([&popup, mode](bool on, UIToggle&) {
            if (on) {
                popup.OnModeChosen(mode);
            }
        });
        // A mode that is not open yet says why when tapped.
        popup._subscriptions += toggle.Button().Clicked.Subscribe([&popup, &toggle] {
            if (!toggle.Interactable()) {
                popup._lockTip->Show();
            }
        });
        popup._modeToggles[index] = &toggle;
    }
    popup._lockTip = &UIPopupTip::Create(rect, {0.0f, 240.0f});
    popup._lockTip->SetText(app.Texts().Translate("POPUP_LEVELDETAILS_MODE_LOCKED"));

    engine::RectTransform& difficulties = rect.CreateChild("Difficulties");
    difficulties.Stretch();
    popup._difficultyGroupObject = &difficulties.GetSceneObject();
    for (std::size_t index = 0; index < popup._difficultyToggles.size(); ++index) {
        const auto difficulty = static_cast<DifficultyLevel>(index);
        UIToggle& toggle = AddToggle(difficulties, "Difficulty_" + std::string(EnumName(difficulty)), DifficultyKey(difficulty),
                                     (static_cast<float>(index) - 1.0f) * 340.0f, -20.0f, popup._difficultyGroup);
        popup._subscriptions += toggle.OnToggleChanged.Subscribe([&popup, difficulty](bool on, UIToggle&) {
            if (on) {
                popup.OnDifficultyChosen(difficulty);
            }
        });
        popup._difficultyToggles[index] = &toggle;
    }
    popup._hardcoreTip = &mw::AddLabel(rect, "HardcoreTip", {0.5f, 0.5f}, {1200.0f, 90.0f}, {0.0f, -20.0f}, 40.0f,
                                       "POPUP_LEVELDETAILS_HARDCORE_TIP");
    popup._medalsLabel = &mw::AddLabel(rect, "Medals", {0.5f, 0.5f}, {1300.0f, 70.0f}, {0.0f, -120.0f}, 40.0f);
    popup._rewardLabel = &mw::AddLabel(rect, "Reward", {0.5f, 0.5f}, {1300.0f, 70.0f}, {0.0f, -195.0f}, 40.0f);
    popup._start = &mw::AddButton<UIBaseButton>(rect, "Start", {0.5f, 0.0f}, {420.0f, 120.0f}, {200.0f, 100.0f}, "MENU_START");
    popup._close = &mw::AddButton<UIBaseButton>(rect, "Close", {0.5f, 0.0f}, {420.0f, 120.0f}, {-260.0f, 100.0f}, "MENU_BACK");
    popup._subscriptions += popup._start->OnClickEvent.Subscribe([&popup] { popup.StartLevel(); });
    popup._subscriptions += popup._close->OnClickEvent.Subscribe([&popup] { popup.Hide(); });
    return popup;
}

void UICampaignLevelDetailsPopup::ApplyParameters()
{
    const auto* parameters = dynamic_cast<const LevelDetailsPopupParameters*>(Parameters());
    // Parameters of another type, or without a level, leave the popup as it was. If no level was
    // ever set, choosing a mode and starting do nothing.
    if (parameters == nullptr || parameters->TargetLevel == nullptr) {
        return;
    }
    _targetLevel = parameters->TargetLevel;
    const engine::Localization& texts = _app->Texts();
    _titleLabel->SetText(fmt::format("{}. {}", _targetLevel->Number(), _targetLevel->LocalizedName(texts)));
    _descriptionLabel->SetText(_targetLevel->LocalizedDescription(texts));
    const auto context = _app->GetGame().GetContext();
    CampaignProgress& record = *_app->GetCampaignProgress(*context);
    const bool completed = record.GetLevelState(*_targetLevel) == LevelState::Completed;
    // Back to Normal first, so that a mode switched off below hands its choice to Normal.
    for (UIToggle* toggle : _modeToggles) {
        toggle->SetInteractable(true);
    }
    _modeToggles[0]->SetIsOn(true);
    // Called directly so that the texts are refilled for the new level even if the Normal toggle
    // was already on and reports no change.
    OnModeChosen(LevelMode::Normal);
    // Heroic and Iron open only once the level has been completed.
    _modeToggles[1]->SetInteractable(completed);
    _modeToggles[2]->SetInteractable(completed);
    _lockTip->HideInstantly();

    // This comes from the campaign's mode, while the difficulty below comes from the record, so
    // the two can disagree and both cases need handling.
    const bool hardcore = context->GetCampaignMode() == CampaignMode::Hardcore;
    _difficultyGroupObject->SetActive(!hardcore);
    _hardcoreTip->GetSceneObject().SetActive(hardcore);
    _medalsLabel->GetSceneObject().SetActive(!hardcore);
    const DifficultyLevel difficulty = record.GetCurrentDifficultyLevel();
    // A Hardcore record seen in the Normal mode shows its nearest choice, Hard.
    const DifficultyLevel shown = difficulty == DifficultyLevel::Hardcore ? DifficultyLevel::Hard : difficulty;
    // Showing the record's difficulty is no choice: a Hardcore record stays Hardcore.
    _showingRecord = true;
    // The flag must stay set until this call returns: the toggle's handler leads to
    // OnDifficultyChosen, which would otherwise write the shown Hard over a Hardcore record.
    _difficultyToggles[static_cast<std::size_t>(shown)]->SetIsOn(true);
    _showingRecord = false;
}

bool UICampaignLevelDetailsPopup::IsDifficultyShown() const
{
    return _difficultyGroupObject->IsActiveSelf();
}

void UICampaignLevelDetailsPopup::OnModeChosen(LevelMode mode)
{
    // Without a level there is nothing to describe, and the mode stays unchanged.
    if (_targetLevel == nullptr) {
        return;
    }
    _levelMode = mode;
    const engine::Localization& texts = _app->Texts();
    CampaignProgress& record = *_app->GetCampaignProgress(*_app->GetGame().GetContext());
    const int best = BestScore(record, *_targetLevel, mode);
    // The research a level pays by default: 10 a star in Normal, 20 for a Heroic or Iron win.
    const int total = mode == LevelMode::Normal ? 30 : 20;
    const char* tip = mode == LevelMode::Normal ? "POPUP_LEVELDETAILS_REWARD_TIP_30" : "POPUP_LEVELDETAILS_REWARD_TIP_20";
    // Two stars in Normal give "20/30" before the tip.
    _rewardLabel->SetText(fmt::format("{}/{} \u00b7 {}", best * 10, total, texts.Translate(tip)));
    _descriptionLabel->GetSceneObject().SetActive(mode == LevelMode::Normal);
    _rulesLabel->GetSceneObject().SetActive(mode != LevelMode::Normal);
    // Normal has no branch because the rules label is hidden then, and its old text does no harm.
    if (mode == LevelMode::Heroic) {
        _rulesLabel->SetText(texts.Translate(_targetLevel->HeroicRulesLocalizationKey()) + "\n"
                             + texts.Translate(_targetLevel->HeroicDescLocalizationKey()));
    } else if (mode == LevelMode::Iron) {
        _rulesLabel->SetText(texts.Translate(_targetLevel->IronRulesLocalizationKey()) + "\n"
                             + texts.Translate(_targetLevel->IronDescLocalizationKey()));
    }
    // Must come after the mode is stored, since the medals are read for the stored mode.
    ShowMedals();
}

void UICampaignLevelDetailsPopup::ShowMedals()
{
    CampaignProgress& record = *_app->GetCampaignProgress(*_app->GetGame().GetContext());
    CampaignLevelConfig* config = record.GetLevelConfig(*_targetLevel);
    // A level without a config entry gets a default score, so all three difficulties are still
    // listed.
    const LevelScore score = config != nullptr ? config->GetLevelResult(_levelMode).GetScoreCumulative() : LevelScore {};
    const engine::Localization& texts = _app->Texts();
    const auto medal = [this](int stars) { return _levelMode == LevelMode::Normal ? StarMarks(stars) : ChallengeMark(stars); };
    _medalsLabel->SetText(fmt::format("{} {}    {} {}    {} {}", DifficultyName(DifficultyLevel::Easy, texts), medal(score.EasyScore),
                                      DifficultyName(DifficultyLevel::Normal, texts), medal(score.MediumScore),
                                      DifficultyName(DifficultyLevel::Hard, texts), medal(score.HardScore)));
}

void UICampaignLevelDetailsPopup::OnDifficultyChosen(DifficultyLevel difficulty)
{
    if (_showingRecord) {
        return;
    }
    if (CampaignProgress* record = _app->GetCampaignProgress(*_app->GetGame().GetContext())) {
        // Written to the record at once; the popup keeps no copy, and StartLevel reads it back
        // from there.
        record->SetCurrentDifficultyLevel(difficulty);
    }
}

void UICampaignLevelDetailsPopup::StartLevel()
{
    if (_targetLevel == nullptr) {
        return;
    }
    const auto context = _app->GetGame().GetContext();
    CampaignProgress& record = *_app->GetCampaignProgress(*context);
    // The level, difficulty and mode are set before the load is requested, so they are in place
    // when the level's scenes start.
    context->SetLevel(_targetLevel);
    // Taken from the record and not from the lit toggle: a Hardcore record shown as Hard still
    // starts on Hardcore unless the player chose another difficulty.
    context->SetDifficultyLevel(record.GetCurrentDifficultyLevel());
    context->SetLevelMode(_levelMode);
    // The scene name depends on the mode as well as the level, so the mode chosen here also
    // decides which map scene is loaded.
    SceneLoader::Instance(GetEngine()).LoadGameplayLevel(_targetLevel->GetSceneName(_levelMode), GameplaySceneName, true);
}

} // namespace gridhold
