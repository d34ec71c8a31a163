#include "UiTestStage.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

namespace gridhold::engine {
namespace {

using testing::UiTestStage;

// One text is keyed before the tables arrive, one sits on a hidden panel and one has no key, so a
// language change must reach the first two and leave the third alone.
TEST(UiTextTranslation, KeysAreTranslatedAgainWhenTheLanguageChanges)
{
    // Declared before the stage so that it is destroyed after it: the canvas is given its address.
    Localization texts;
    texts.AddLanguage("en", {{"PAUSE", "Pause"}, {"SELL", "Sell"}});
    texts.AddLanguage("ru", {{"PAUSE", "Пауза"}, {"SELL", "Продать"}});
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    // Keyed before the canvas has its tables: the key shows until they come.
    auto& early = canvas.CreateChild("Sell").GetSceneObject().AddComponent<UiText>();
    early.SetKey("SELL");
    EXPECT_EQ(early.GetText(), "SELL");
    canvas.SetLocalization(&texts);
    EXPECT_EQ(early.GetText(), "Sell");
    RectTransform& hidden = canvas.CreateChild("Hidden");
    auto& pause = hidden.GetSceneObject().AddComponent<UiText>();
    pause.SetKey("PAUSE");
    hidden.GetSceneObject().SetActive(false);
    auto& plain = canvas.CreateChild("Money").GetSceneObject().AddComponent<UiText>();
    plain.SetText("250");
    EXPECT_EQ(pause.GetText(), "Pause");

    int changes = 0;
    const Subscription changed = canvas.LanguageChanged.Subscribe([&changes] { ++changes; });
    texts.SetCurrentLanguage("ru");
    // The switch is looked for only after a frame has run, and it must be announced once; the
    // second tick below proves that a frame without a change stays silent.
    stage.engine.Tick(0.02);
    EXPECT_EQ(early.GetText(), "Продать");
    // Texts of hidden panels are ready when the panel opens.
    EXPECT_EQ(pause.GetText(), "Пауза");
    EXPECT_EQ(plain.GetText(), "250");
    EXPECT_EQ(changes, 1);
    stage.engine.Tick(0.02);
    EXPECT_EQ(changes, 1);

    // A text set as it is forgets its key.
    early.SetText("Sold");
    // Switching back would turn the text into "Sell" if its old key were still kept, while the
    // hidden text, which has its key, returns to English.
    texts.SetCurrentLanguage("en");
    stage.engine.Tick(0.02);
    EXPECT_EQ(early.GetText(), "Sold");
    EXPECT_EQ(pause.GetText(), "Pause");
}

// An element's alpha is the product of the groups above it and on it. The menu fades from 0 to 1
// while the inner group holds 0.5, so the icon must end at 1 * 0.5.
TEST(UiAlphaGroups, AFadeInRealTimeReachesEveryElementBelowWhileTheGameIsPaused)
{
    UiTestStage stage;
    UiCanvas& canvas = stage.AddCanvas("Hud");
    RectTransform& menu = UiTestStage::AddImage(canvas, "PauseMenu", {0.5f, 0.5f}, {400.0f, 400.0f});
    auto& group = menu.GetSceneObject().AddComponent<CanvasGroup>();
    RectTransform& inner = menu.CreateChild("Inner");
    inner.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    UiTestStage::AddImage(inner, "Icon", {0.5f, 0.5f}, {10.0f, 10.0f});
    group.SetAlpha(0.0f);
    // Scaled time stands still from here, so a tween that followed it would stay at 0.
    stage.engine.GetTime().SetTimeScale(0.0f);
    stage.engine.GetTweens()
        .To(&group, 0.0f, 1.0f, 0.5f, [&group](float alpha) { group.SetAlpha(alpha); })
        .SetIgnoreTimeScale();
    // Thirty frames of 0.02 make 0.6 seconds, a little more than the half second the fade takes.
    for (int frame = 0; frame < 30; ++frame) {
        stage.engine.Tick(0.02);
    }
    canvas.RefreshLayout();
    const std::vector<UiCanvas::Element>& elements = canvas.GetElements();
    // Parents come before their children: canvas, menu, inner, icon. The inner object counts
    // although it has no image, which puts the icon at index 3.
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_FLOAT_EQ(elements[1].Alpha, 1.0f);
    EXPECT_FLOAT_EQ(elements[3].Alpha, 0.5f);
}

// At 1280 x 720 the canvas is still 1920 x 1080 units, so pixel expectations are two thirds of the
// canvas values. The canvas reference is made from the stage, which must therefore stay declared
// before it.
class UiInspectorTest : public ::testing::Test {
protected:
    UiInspectorTest() : stage(ScreenMetrics::FullScreen(1280, 720)), canvas(stage.AddCanvas("Hud")) {}

    std::vector<UiInspectorEntry> Snapshot()
    {
        std::vector<UiInspectorEntry> entries;
        UiInspector::Instance(stage.engine).Snapshot(entries);
        return entries;
    }

    UiTestStage stage;
    UiCanvas& canvas;
};

TEST_F(UiInspectorTest, ListsWhatIsOnScreenWithPathsKindsTextsAndScreenRects)
{
    RectTransform& bar = canvas.CreateChild("TopBar");
    // The 980 units left free below make a bar 100 units high along the top, with its middle at
    // 1030.
    bar.Stretch(0.0f, 980.0f, 0.0f, 0.0f);
    RectTransform& pause = UiTestStage::AddImage(bar, "Pause", {1.0f, 0.5f}, {150.0f, 90.0f});
    pause.GetSceneObject().AddComponent<UiButton>();
    auto& label = pause.CreateChild("Label").GetSceneObject().AddComponent<UiText>();
    label.SetText("II");
    auto& money = bar.CreateChild("Money").GetSceneObject().AddComponent<UiText>();
    money.SetText("250");
    RectTransform& locked = UiTestStage::AddImage(canvas, "Locked", {0.0f, 0.0f}, {150.0f, 150.0f});
    // Switching a button off must not remove it from the list; it is only reported as not
    // interactable.
    locked.GetSceneObject().AddComponent<UiButton>().SetInteractable(false);
    // Off screen, fully faded or hidden: not listed.
    UiTestStage::AddImage(canvas, "OffScreen", {0.0f, 0.0f}, {100.0f, 100.0f}, {-500.0f, 0.0f});
    RectTransform& faded = UiTestStage::AddImage(canvas, "Faded", {0.5f, 0.5f}, {100.0f, 100.0f});
    faded.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    UiTestStage::AddImage(canvas, "Hidden", {0.5f, 0.5f}, {100.0f, 100.0f}).GetSceneObject().SetActive(false);

    const std::vector<UiInspectorEntry> entries = Snapshot();
    // Pause, its label, Money and Locked. The canvas and the bar carry nothing to show and are
    // left out, though their names still appear in the paths.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Path, "Hud/TopBar/Pause");
    EXPECT_EQ(entries[0].Kind, "Button");
    // The button has no text of its own; this one is taken from its label. The label is also
    // listed separately, and is not interactable although its parent is.
    EXPECT_EQ(entries[0].Text, "II");
    EXPECT_TRUE(entries[0].Visible);
    EXPECT_TRUE(entries[0].Interactable);
    // 1280 x 720 shows the canvas at two thirds.
    EXPECT_NEAR(entries[0].ScreenRect.x, 1280.0f - 100.0f, 0.01f);
    // Centred on the bar's middle line, 1030 canvas units up.
    EXPECT_NEAR(entries[0].ScreenRect.y, (1030.0f - 45.0f) * 2.0f / 3.0f, 0.01f);
    EXPECT_NEAR(entries[0].ScreenRect.width, 100.0f, 0.01f);
    EXPECT_NEAR(entries[0].ScreenRect.height, 60.0f, 0.01f);
    EXPECT_EQ(entries[1].Path, "Hud/TopBar/Pause/Label");
    EXPECT_EQ(entries[1].Kind, "Text");
    EXPECT_FALSE(entries[1].Interactable);
    EXPECT_EQ(entries[2].Text, "250");
    EXPECT_EQ(entries[3].Path, "Hud/Locked");
    EXPECT_FALSE(entries[3].Interactable);
}

TEST_F(UiInspectorTest, ProvidersAddTheBattlefieldUnderTheInterface)
{
    UiTestStage::AddImage(canvas, "Panel", {0.5f, 0.5f}, {100.0f, 100.0f});
    Subscription provider = UiInspector::Instance(stage.engine).Collecting.Subscribe([](std::vector<UiInspectorEntry>& entries) {
        entries.push_back({"Map/tile_1.00_2.00", "Cell", "", {10.0f, 20.0f, 48.0f, 48.0f}, true, true});
        // Half beyond the top edge of the 1280 x 720 screen, its centre too; wholly beyond the right one.
        entries.push_back({"Map/tile_1.00_9.00", "Cell", "", {10.0f, 700.0f, 48.0f, 48.0f}, true, true});
        entries.push_back({"Map/tile_30.00_2.00", "Cell", "", {1300.0f, 20.0f, 48.0f, 48.0f}, true, true});
    });
    std::vector<UiInspectorEntry> entries = Snapshot();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Kind, "Cell");
    EXPECT_TRUE(entries[0].Interactable);
    EXPECT_EQ(entries[1].Path, "Map/tile_1.00_9.00");
    EXPECT_FALSE(entries[1].Interactable);
    EXPECT_EQ(entries[2].Path, "Hud/Panel");
    provider.Reset();
    EXPECT_EQ(Snapshot().size(), 1u);
}

TEST_F(UiInspectorTest, WhatAModalMenuCoversIsListedButNotInteractableAsAFingerFindsIt)
{
    RectTransform& pause = UiTestStage::AddImage(canvas, "Pause", {1.0f, 1.0f}, {150.0f, 150.0f}, {-100.0f, -100.0f});
    auto& pauseButton = pause.GetSceneObject().AddComponent<UiButton>();
    // A picture over a button that lets taps through leaves the button reachable.
    RectTransform& build = UiTestStage::AddImage(canvas, "Build", {0.0f, 0.0f}, {150.0f, 150.0f}, {100.0f, 100.0f});
    auto& buildButton = build.GetSceneObject().AddComponent<UiButton>();
    UiTestStage::AddImage(canvas, "Glow", {0.0f, 0.0f}, {200.0f, 200.0f}, {100.0f, 100.0f})
        .GetSceneObject()
        .GetComponent<UiImage>()
        ->SetRaycastTarget(false);
    Subscription provider = UiInspector::Instance(stage.engine).Collecting.Subscribe([](std::vector<UiInspectorEntry>& entries) {
        entries.push_back({"Map/Cell", "Cell", "", {600.0f, 300.0f, 48.0f, 48.0f}, true, true});
    });
    UiCanvas& menu = stage.AddCanvas("Menu", 20);
    RectTransform& backdrop = menu.CreateChild("Backdrop");
    backdrop.Stretch();
    backdrop.GetSceneObject().AddComponent<UiImage>();
    auto& continueButton = UiTestStage::AddImage(backdrop, "Continue", {0.5f, 0.5f}, {300.0f, 110.0f}).GetSceneObject().AddComponent<UiButton>();

    auto interactable = [this](const std::string& path) {
        for (const UiInspectorEntry& entry : Snapshot()) {
            if (entry.Path == path) {
                return entry.Interactable;
            }
        }
        ADD_FAILURE() << path << " is not listed";
        return false;
    };
    EXPECT_FALSE(interactable("Hud/Pause"));
    EXPECT_FALSE(interactable("Hud/Build"));
    EXPECT_FALSE(interactable("Map/Cell"));
    EXPECT_TRUE(interactable("Menu/Backdrop/Continue"));

    // What the listing says is what a finger at the centre does.
    int clicks = 0;
    SubscriptionSet counted;
    for (UiButton* button : {&pauseButton, &buildButton, &continueButton}) {
        counted += button->Clicked.Subscribe([&clicks] { ++clicks; });
    }
    for (const UiInspectorEntry& entry : Snapshot()) {
        if (entry.Kind == "Button") {
            const int before = clicks;
            stage.Tap(1, entry.ScreenRect.Center());
            EXPECT_EQ(clicks > before, entry.Interactable) << entry.Path;
        }
    }

    backdrop.GetSceneObject().SetActive(false);
    EXPECT_TRUE(interactable("Hud/Pause"));
    EXPECT_TRUE(interactable("Hud/Build"));
    EXPECT_TRUE(interactable("Map/Cell"));
}

} // namespace
} // namespace gridhold::engine
