#include "game/ui/UIMainMenu.h"

#include "content/ContentDatabase.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/LevelSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiCanvas.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/shell/IAnalytics.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/SoundSettingsPanel.h"
#include "game/ui/UIBackNavigation.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UICampaignSelectView.h"
#include "game/ui/UIChangeLanguageButton.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIPopupManager.h"
#include "game/world/CampaignGameContext.h"

#include <fmt/format.h>

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Vector2 WideButton {600.0f, 110.0f};
constexpr engine::Color Background {0.09f, 0.13f, 0.17f, 1.0f};
} // namespace

UIMainMenu::UIMainMenu(const MenuServices& services) : _services(services) {}

// The destructor is defined here because the unique_ptr member needs the complete
// SoundSettingsPanel to delete it, and the header just declares that class.
UIMainMenu::~UIMainMenu() = default;

UIMainMenu& UIMainMenu::Build(engine::Scene& scene, const MenuServices& services)
{
    engine::Localization& texts = services.App->Texts();
    engine::SceneObject& root = scene.CreateObject("MainMenu");
    auto& menu = root.AddComponent<UIMainMenu>(services);
    auto& canvas = scene.CreateObject("MainMenuCanvas").AddComponent<engine::UiCanvas>();
    canvas.SetLocalization(&texts);
    canvas.GetSceneObject().AddComponent<engine::UiImage>().SetColor(Background);
    // The screens keep clear of a long phone's cut-outs; the background fills the whole screen.
    engine::RectTransform& safe = canvas.CreateChild("Safe");
    safe.GetSceneObject().AddComponent<engine::SafeAreaFitter>();
    menu.BuildStartScreen(safe);
    menu.BuildCampaignScreen(safe);
    menu.BuildDifficultyScreen(safe);
    menu.BuildHardcoreWarningScreen(safe);
    menu._settings = std::make_unique<SoundSettingsPanel>(safe);
    menu.AddBackButton(*menu._settings->Panel().GetComponent<engine::RectTransform>());

    auto& popups = scene.CreateObject("Popups").AddComponent<UIPopupManager>();
    popups.Build(texts);
    menu._popups = &popups;
    root.AddComponent<UIBackNavigation>(popups, menu, services.Quit);
    menu.ShowPanelAtStart(*menu._startScreen);
    return menu;
}

engine::RectTransform& UIMainMenu::AddScreen(engine::RectTransform& canvas, const char* name, const char* titleKey)
{
    engine::RectTransform& screen = canvas.CreateChild(name);
    screen.Stretch();
    // The title key must not be null, as its first character is read. An empty key selects the
    // larger size of 120, and the caller then sets the text itself, as BuildStartScreen does
    // through the child's name "Title".
    mw::AddLabel(screen, "Title", {0.5f, 1.0f}, {1600.0f, 140.0f}, {0.0f, -90.0f}, titleKey[0] == '\0' ? 120.0f : 72.0f, titleKey);
    screen.GetSceneObject().SetActive(false);
    return screen;
}

void UIMainMenu::AddBackButton(engine::RectTransform& screen)
{
    auto& back = mw::AddButton<UIBaseButton>(screen, "Back", {0.0f, 0.0f}, {320.0f, mw::ButtonHeight}, {60.0f, 60.0f}, "MENU_BACK");
    _subscriptions += back.OnClickEvent.Subscribe([this] { GoBack(); });
}

void UIMainMenu::BuildStartScreen(engine::RectTransform& canvas)
{
    engine::RectTransform& screen = AddScreen(canvas, "Start", "");
    screen.GetSceneObject().FindChild("Title")->GetComponent<engine::UiText>()->SetText("GRIDHOLD");
    _startScreen = &screen.GetSceneObject();
    const auto add = [&](const char* name, const char* key, float y) -> UIBaseButton& {
        return mw::AddButton<UIBaseButton>(screen, name, {0.5f, 0.5f}, WideButton, {0.0f, y}, key);
    };
    _subscriptions += add("Play", "MENU_PLAY", 130.0f).OnClickEvent.Subscribe([this] { ShowModePopup(); });
    _subscriptions += add("SettingsButton", "MENU_SETTINGS", -10.0f).OnClickEvent.Subscribe([this] { ShowSettings(); });
    auto& language = mw::AddButton<UIChangeLanguageButton>(screen, "Language", {0.5f, 0.5f}, WideButton, {0.0f, -150.0f},
                                                            "MENU_LANGUAGE_NAME");
    language.SetTexts(_services.App->Texts());
    // The button exists only if the services supply a Quit callback. The click does not quit
    // directly but passes the callback to a dialog, whose texts are translated at that moment and
    // so follow a language change.
    if (_services.Quit) {
        _subscriptions += add("Quit", "MENU_QUIT", -290.0f).OnClickEvent.Subscribe([this] {
            const engine::Localization& texts = _services.App->Texts();
            _popups->ShowDialogPopup(texts.Translate("MENU_QUIT_TITLE"), texts.Translate("MENU_QUIT_QUESTION"), _services.Quit, {});
        });
    }
}

void UIMainMenu::BuildCampaignScreen(engine::RectTransform& canvas)
{
    engine::RectTransform& screen = AddScreen(canvas, "Campaigns", "MENU_CHOOSE_CAMPAIGN");
    _campaignScreen = &screen.GetSceneObject();
    const auto& campaigns = _services.App->Content().GetLevelSettings().Campaigns();
    const float spacing = 840.0f;
    // Centres the row of cards on the screen: two campaigns stand at -420 and 420, three at -840,
    // 0 and 840.
    float x = -spacing * static_cast<float>(campaigns.size() - 1) / 2.0f;
    for (const CampaignInfo* campaign : campaigns) {
        // Both callbacks capture the campaign pointer by value, so each card keeps its own
        // campaign after the loop has moved on. The campaign objects have to live as long as the
        // cards.
        _campaignViews.push_back(&UICampaignSelectView::Create(
            screen, *campaign, x, [this, campaign] { StartNewGame(*campaign); }, [this, campaign] { GotoLevelsMenu(*campaign); }));
        x += spacing;
    }
    AddBackButton(screen);
}

void UIMainMenu::BuildDifficultyScreen(engine::RectTransform& canvas)
{
    engine::RectTransform& screen = AddScreen(canvas, "Difficulty", "MENU_CHOOSE_DIFFICULTY");
    _difficultyScreen = &screen.GetSceneObject();
    float y = 150.0f;
    for (const auto& [difficulty, name, key] : {std::tuple {DifficultyLevel::Easy, "Easy", "DIFFICULTY_EASY"},
                                                std::tuple {DifficultyLevel::Normal, "Normal", "DIFFICULTY_NORMAL"},
                                                std::tuple {DifficultyLevel::Hard, "Hard", "DIFFICULTY_HARD"}}) {
        auto& button = mw::AddButton<UIBaseButton>(screen, name, {0.5f, 0.5f}, WideButton, {0.0f, y}, key);
        // Each handler holds its own copy of the difficulty, since the loop's variables are gone
        // when the button is clicked.
        _subscriptions += button.OnClickEvent.Subscribe([this, chosen = difficulty] { SelectDifficulty(chosen); });
        y -= 150.0f;
    }
    AddBackButton(screen);
}

void UIMainMenu::BuildHardcoreWarningScreen(engine::RectTransform& canvas)
{
    engine::RectTransform& screen = AddScreen(canvas, "HardcoreWarning", "DIFFICULTY_HARDCORE");
    _hardcoreWarningScreen = &screen.GetSceneObject();
    mw::AddLabel(screen, "Warning", {0.5f, 0.5f}, {1300.0f, 300.0f}, {0.0f, 80.0f}, 48.0f, "MENU_HARDCORE_WARNING");
    auto& start = mw::AddButton<UIBaseButton>(screen, "Start", {0.5f, 0.5f}, WideButton, {0.0f, -200.0f}, "MENU_START");
    _subscriptions += start.OnClickEvent.Subscribe([this] {
        // StartNewGame has put the campaign into the context before it shows this screen, so the
        // handler takes it from there.
        if (const CampaignInfo* campaign = _services.App->GetGame().GetContext()->GetCampaign()) {
            GotoLevelsMenu(*campaign);
        }
    });
    AddBackButton(screen);
}

// Requires a campaign in the context, because the pointer is dereferenced. The mode is part of the
// lookup: after a change of campaign or mode, the next call may return a different record.
CampaignProgress& UIMainMenu::CurrentRecord() const
{
    const auto context = _services.App->GetGame().GetContext();
    return _services.App->Progress().GetCampaignProgress(*context->GetCampaign(), context->GetCampaignMode());
}

void UIMainMenu::ShowStartScreen()
{
    ShowPanel(*_startScreen);
}

void UIMainMenu::ShowSettings()
{
    ShowPanel(_settings->Panel());
}

void UIMainMenu::ShowCampaignScreen()
{
    const auto context = _services.App->GetGame().GetContext();
    // The cards are refreshed on each visit because the records shown depend on the mode just
    // chosen. This happens before the fade starts, so the cards are up to date when they appear.
    for (UICampaignSelectView* view : _campaignViews) {
        view->Refresh(_services.App->Progress().GetCampaignProgress(view->Campaign(), context->GetCampaignMode()),
                      _services.App->Texts());
    }
    ShowPanel(*_campaignScreen);
}

void UIMainMenu::ShowModePopup()
{
    // Remembered so that OnScreenFaded knows there is a popup to take down.
    _modePopupShowed = true;
    const engine::Localization& texts = _services.App->Texts();
    // The flag is read each time the popup opens, and Hardcore stays locked as long as nothing is
    // stored under the key. The last value of each entry is its lock.
    const bool hardcoreUnlocked = _services.App->Progress().GetBool(HardcoreUnlockedKey, false);
    _popups->ShowSelectPopup(texts.Translate("MENU_GAMEMODE"),
                             {{texts.Translate("MENU_MODE_CAMPAIGN"), "", [this] { SelectCampaignMode(); }, false},
                              {texts.Translate("MENU_MODE_HARDCORE"), texts.Translate("MENU_MODE_HARDCORE_TIP"),
                               [this] { SelectHardcoreMode(); }, !hardcoreUnlocked},
                              {texts.Translate("MENU_MODE_SURVIVAL"), texts.Translate("MENU_MODE_SURVIVAL_TIP"),
                               [this] { SelectSurvivalMode(); }, true}});
}

// Called by the base class while the cover is fully black. The mode popup therefore stays up
// during the fade-out after a choice and disappears unseen, instead of exposing the start screen
// again.
void UIMainMenu::OnScreenFaded()
{
    if (_modePopupShowed) {
        _popups->HideSelectionPopup(false);
        _modePopupShowed = false;
    }
}

void UIMainMenu::SelectCampaignMode()
{
    const auto context = _services.App->GetGame().GetContext();
    context->SetGameMode(GameMode::Campaign);
    context->SetCampaignMode(CampaignMode::Normal);
    ShowCampaignScreen();
}

void UIMainMenu::SelectHardcoreMode()
{
    const auto context = _services.App->GetGame().GetContext();
    context->SetGameMode(GameMode::Campaign);
    context->SetCampaignMode(CampaignMode::Hardcore);
    CurrentRecord().SetCurrentDifficultyLevel(DifficultyLevel::Hardcore);
    ShowCampaignScreen();
}

void UIMainMenu::SelectSurvivalMode()
{
    // Survival is always locked in the mode popup; there is no survival menu to go to.
    const auto context = _services.App->GetGame().GetContext();
    context->SetGameMode(GameMode::Survival);
    context->SetCampaignMode(CampaignMode::Normal);
}

// Starts a campaign from its card. A record already in use leads to a question first; confirming
// it resets the record and comes back here. Otherwise the mode decides which screen follows.
void UIMainMenu::StartNewGame(const CampaignInfo& campaign)
{
    const auto context = _services.App->GetGame().GetContext();
    // Must come before CurrentRecord, which would otherwise look up the campaign chosen earlier.
    context->SetCampaign(&campaign);
    if (CurrentRecord().IsInitialized) {
        const engine::Localization& texts = _services.App->Texts();
        _popups->ShowDialogPopup(texts.Translate("POPUP_NEWGAME"), texts.Translate("POPUP_NEWGAME_QUESTION"),
                                 [this] { ResetProgressAndStartNewGame(); }, {});
        return;
    }
    if (context->GetCampaignMode() == CampaignMode::Normal) {
        ShowPanel(*_difficultyScreen);
    } else if (context->GetCampaignMode() == CampaignMode::Hardcore) {
        // SelectHardcoreMode set the difficulty on the record of the campaign the context held at
        // that time. The card may have chosen another campaign, so the value is written again to
        // its record.
        CurrentRecord().SetCurrentDifficultyLevel(DifficultyLevel::Hardcore);
        ShowPanel(*_hardcoreWarningScreen);
    }
}

void UIMainMenu::ResetProgressAndStartNewGame()
{
    const auto context = _services.App->GetGame().GetContext();
    const CampaignInfo& campaign = *context->GetCampaign();
    _services.App->Progress().StartNewCampaign(campaign, context->GetCampaignMode());
    // StartNewGame asks its question again for as long as IsInitialized is set, so this second
    // call relies on StartNewCampaign leaving a record in which it is false.
    StartNewGame(campaign);
}

void UIMainMenu::SelectDifficulty(DifficultyLevel difficulty)
{
    CurrentRecord().SetCurrentDifficultyLevel(difficulty);
    _services.Analytics->DesignEvent(fmt::format("Start_Campaign_{}", EnumName(difficulty)));
    if (const CampaignInfo* campaign = _services.App->GetGame().GetContext()->GetCampaign()) {
        GotoLevelsMenu(*campaign);
    }
}

void UIMainMenu::GotoLevelsMenu(const CampaignInfo& campaign)
{
    _services.App->GetGame().GetContext()->SetCampaign(&campaign);
    // The record is marked as in use here and not in StartNewGame, so a player who backs out of
    // the difficulty screen or the warning has not yet begun the campaign. From now on, a new game
    // on this record asks for confirmation.
    CurrentRecord().IsInitialized = true;
    SceneLoader::Instance(GetEngine()).LoadLevel(UILevelsMenu::SceneName, false, false);
}

// Difficulty and warning go back to the campaign cards, settings and cards to the start screen. On
// the start screen there is nowhere further back, and false tells the caller that nothing was
// done.
bool UIMainMenu::GoBack()
{
    engine::SceneObject* active = ActivePanel();
    if (active == _startScreen || active == nullptr) {
        return false;
    }
    ShowPanel(active == _difficultyScreen || active == _hardcoreWarningScreen ? *_campaignScreen : *_startScreen);
    return true;
}

} // namespace gridhold
