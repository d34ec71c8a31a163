/*
 * Exercises the parts the menus are built from: popups with their backdrop, buttons, toggle groups
 * and panel switches. The popup tests share PopupStage, which builds a UIPopupManager with two
 * translated answers; the others set up just the objects they need on a bare stage. Popups and
 * panels move over time, so the tests tick the engine between a request and its check, and a few
 * act in the middle of a move on purpose to show that the request is dropped.
 */
#include "engine/ui/UiTestStage.h"

#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/input/InputRouter.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIDialogPopup.h"
#include "game/ui/UIMenu.h"
#include "game/ui/UIMessagePopup.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UIPopupTip.h"
#include "game/ui/UISelectionButton.h"
#include "game/ui/UISelectionPopup.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UIToggleGroup.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

struct PopupStage {
    // The texts are filled before Build receives them, so the yes and no captions have a
    // translation from the start.
    PopupStage()
    {
        texts.AddLanguage("en", {{"MENU_YES", "Yes"}, {"MENU_NO", "No"}});
        manager = &stage.scene->CreateObject("Popups").AddComponent<UIPopupManager>();
        manager->Build(texts);
    }

    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += 0.02) {
            stage.engine.Tick(0.02);
        }
    }

    // The layout is refreshed first because the tap goes to the element's place on screen. No time
    // is run afterwards, so a caller that waits for a popup to move has to call Run itself.
    void Tap(const engine::Component& element)
    {
        manager->Canvas().RefreshLayout();
        stage.Tap(1, element.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center());
    }

    engine::testing::UiTestStage stage;
    engine::Localization texts;
    UIPopupManager* manager = nullptr;
};

TEST(PopupFramework, AHideDuringTheSlideInIsIgnoredAndAnyHideFadesTheBackdrop)
{
    PopupStage popups;
    std::vector<std::string> shown;
    const engine::Subscription seen = popups.manager->PopupWasShown.Subscribe([&shown](const std::string& name) { shown.push_back(name); });
    popups.manager->ShowMessagePopup("Title", "Message");
    popups.manager->ShowDialogPopup("Quit", "Leave?", {}, {});
    // After 0.1 s the popups are still sliding in, so the Hide that follows is dropped, not
    // queued: the message is still open 0.6 s later.
    popups.Run(0.1);
    popups.manager->Message().Hide();
    popups.Run(0.6);
    EXPECT_TRUE(popups.manager->Message().IsOpen());
    EXPECT_TRUE(popups.manager->Dialog().IsOpen());
    EXPECT_EQ(shown, (std::vector<std::string> {"MessagePopup", "DialogPopup"}));
    EXPECT_FLOAT_EQ(popups.manager->Backdrop().GetColor().a, UIPopupManager::BackdropAlpha);

    // Hiding one of two open popups fades the backdrop although the other stays open.
    popups.manager->Message().Hide();
    // This time the slide-in is over, so the same Hide takes effect.
    popups.Run(0.6);
    EXPECT_FALSE(popups.manager->Message().GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(popups.manager->Dialog().IsOpen());
    EXPECT_FALSE(popups.manager->Backdrop().GetSceneObject().IsActiveSelf());
}

TEST(PopupFramework, TheDialogRunsTheChosenAnswerBeforeItHides)
{
    PopupStage popups;
    std::vector<std::string> answers;
    // The answer records whether the dialog still holds its parameters. Getting "yes with record"
    // shows that the callback ran before the hide dropped them.
    popups.manager->ShowDialogPopup("Reset", "Sure?", [&] {
        answers.push_back(popups.manager->Dialog().Parameters() != nullptr ? "yes with record" : "yes without");
    }, [&] { answers.push_back("no"); });
    popups.Run(0.6);
    EXPECT_EQ(popups.manager->Dialog().Title().GetText(), "Reset");
    popups.Tap(popups.manager->Dialog().YesButton());
    popups.Run(0.6);
    EXPECT_EQ(answers, (std::vector<std::string> {"yes with record"}));
    EXPECT_FALSE(popups.manager->Dialog().GetSceneObject().IsActiveSelf());
}

TEST(PopupFramework, TheSelectionPopupGrowsWithItsItemsAndALockedItemShowsItsTip)
{
    PopupStage popups;
    UISelectionPopup& selection = popups.manager->Selection();
    // One item adds a button height plus the interval, and 190 is what remains with no items.
    // Three items therefore give 3 * step + 190.
    const float step = selection.Button(0).Height() + UISelectionPopup::Interval;
    const auto height = [&selection] { return selection.Rectangle().GetSizeDelta().y; };

    popups.manager->ShowSelectPopup("Nothing", {});
    // Read before any tick, so the size is already set when ShowSelectPopup returns.
    EXPECT_FLOAT_EQ(height(), 190.0f);
    popups.Run(0.6);
    selection.Hide();
    popups.Run(0.6);

    int chosen = 0;
    // The actions add 1 and 10, so the total tells which of them ran: 1 means Campaign alone, and
    // 10 or 11 would mean that the locked item ran too.
    popups.manager->ShowSelectPopup("Mode", {{"Campaign", "", [&chosen] { ++chosen; }, false},
                                             {"Hardcore", "Win first", [&chosen] { chosen += 10; }, true},
                                             {"Survival", "Soon", {}, true}});
    EXPECT_FLOAT_EQ(height(), 3.0f * step + 190.0f);
    // Three items fill buttons 0 to 2; the popup keeps further buttons, and the unused one is
    // switched off.
    EXPECT_FALSE(selection.Button(3).GetSceneObject().IsActiveSelf());
    popups.Run(0.6);

    popups.Tap(selection.Button(1));
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(selection.Button(1).LockTip().IsShowing());
    EXPECT_EQ(selection.Button(1).LockTip().Text().GetText(), "Win first");
    popups.Tap(selection.Button(0));
    EXPECT_EQ(chosen, 1);
    // The popup stays: the choice decides whether it goes.
    EXPECT_TRUE(selection.IsOpen());
}

TEST(PopupFramework, AButtonDoesNothingButClickWhileASceneLoadsAndHonoursTheTutorialGate)
{
    engine::testing::UiTestStage stage;
    engine::UiCanvas& canvas = stage.AddCanvas("Canvas");
    engine::RectTransform& rect = engine::testing::UiTestStage::AddImage(canvas, "Button", {0.5f, 0.5f}, {200.0f, 100.0f});
    auto& button = rect.GetSceneObject().AddComponent<UIBaseButton>();
    int clicks = 0;
    const engine::Subscription counted = button.OnClickEvent.Subscribe([&clicks] { ++clicks; });
    const auto tap = [&] {
        canvas.RefreshLayout();
        stage.Tap(1, rect.GetScreenRect().Center());
    };
    tap();
    EXPECT_EQ(clicks, 1);

    SceneLoader& loader = SceneLoader::Instance(stage.engine);
    stage.engine.GetScenes().RegisterBuilder("Other", [](engine::Scene&) {});
    // The load is in progress as soon as this returns, so the next tap falls into it and the count
    // stays at 1.
    loader.LoadLevel("Other", false, false);
    EXPECT_TRUE(loader.InProgress());
    tap();
    EXPECT_EQ(clicks, 1);
    // The limit of 100 frames, 2 s of engine time, makes a load that never ends fail the check
    // below instead of hanging the test.
    for (int frame = 0; frame < 100 && loader.InProgress(); ++frame) {
        stage.engine.Tick(0.02);
    }
    EXPECT_FALSE(loader.InProgress());

    // A fresh scene: the button went with the old one, so make another on the new scene.
    engine::Scene& scene = *stage.engine.GetScenes().GetActiveScene();
    engine::UiCanvas& next = scene.CreateObject("Canvas").AddComponent<engine::UiCanvas>();
    engine::RectTransform& gated = engine::testing::UiTestStage::AddImage(next, "Gated", {0.5f, 0.5f}, {200.0f, 100.0f});
    auto& gatedButton = gated.GetSceneObject().AddComponent<UIBaseButton>();
    // The id is what the router's allowed set is compared with. While the set holds only
    // "ui_goto_hangar" this button's tap is refused; after Reset the same tap counts.
    gatedButton.SetActionId("ui_goto_map", true);
    int gatedClicks = 0;
    const engine::Subscription gatedCount = gatedButton.OnClickEvent.Subscribe([&gatedClicks] { ++gatedClicks; });
    InputRouter::Instance(stage.engine).SetAllowedActions(InputRouter::ActionSet {"ui_goto_hangar"});
    next.RefreshLayout();
    stage.Tap(1, gated.GetScreenRect().Center());
    EXPECT_EQ(gatedClicks, 0);
    InputRouter::Instance(stage.engine).Reset();
    stage.Tap(1, gated.GetScreenRect().Center());
    EXPECT_EQ(gatedClicks, 1);
}

TEST(PopupFramework, DisablingAnyToggleOfAGroupHandsTheChoiceToTheFirstOtherInteractableOne)
{
    engine::testing::UiTestStage stage;
    UIToggleGroup group;
    std::vector<UIToggle*> toggles;
    // The toggles join the group in index order, and that order decides which one is the first
    // other candidate.
    for (int index = 0; index < 3; ++index) {
        auto& toggle = stage.scene->CreateObject("Toggle" + std::to_string(index)).AddComponent<UIToggle>();
        toggle.SetToggleGroup(&group);
        toggles.push_back(&toggle);
    }
    toggles[2]->SetIsOn(true);
    // Toggle 1 was off, yet disabling it still moves the choice: toggle 0 is the first other
    // interactable one, so it goes on and toggle 2 goes off.
    toggles[1]->SetInteractable(false);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());

    // Toggle 1 is already disabled, so the choice skips it and lands on toggle 2.
    toggles[0]->SetInteractable(false);
    EXPECT_TRUE(toggles[2]->IsOn());
    // The disabled toggle keeps its own value.
    EXPECT_TRUE(toggles[0]->IsOn());
    // No interactable toggle is left to take over, so toggle 2 stays on although it is disabled.
    toggles[2]->SetInteractable(false);
    EXPECT_TRUE(toggles[2]->IsOn());
    // A click never switches a toggle off, and a disabled one ignores it.
    toggles[1]->ProcessClick();
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST(PopupFramework, ASecondPanelSwitchWhileOneRunsIsDropped)
{
    engine::testing::UiTestStage stage;
    auto& menu = stage.scene->CreateObject("Menu").AddComponent<UIMenu>();
    engine::SceneObject& first = stage.scene->CreateObject("First");
    engine::SceneObject& second = stage.scene->CreateObject("Second");
    second.SetActive(false);
    menu.ShowPanelAtStart(first);
    std::vector<std::string> shown;
    // Subscribed after the starting panel is set, so the list holds only switches made later.
    const engine::Subscription seen = menu.PanelShown.Subscribe([&shown](const std::string& name) { shown.push_back(name); });
    menu.ShowPanel(second);
    stage.engine.Tick(0.02);
    // The first switch is one frame old here. The request is dropped, not kept for later: after 60
    // more frames, 1.2 s, Second is still the only panel reported.
    menu.ShowPanel(first);
    for (int frame = 0; frame < 60; ++frame) {
        stage.engine.Tick(0.02);
    }
    EXPECT_EQ(shown, (std::vector<std::string> {"Second"}));
    EXPECT_TRUE(second.IsActiveSelf());
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(menu.ActivePanel(), &second);
}

} // namespace
} // namespace gridhold::test
