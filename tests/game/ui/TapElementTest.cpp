#include "engine/ui/UiTestStage.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "game/ui/TapElement.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

// A button at the middle of the screen, and a canvas above it that can cover it.
struct Buttons {
    Buttons()
    {
        engine::UiCanvas& below = stage.AddCanvas("Below", 0);
        engine::RectTransform& rect = engine::testing::UiTestStage::AddImage(below, "Button", {0.5f, 0.5f}, {200.0f, 100.0f});
        button = &rect.GetSceneObject().AddComponent<engine::UiButton>();
        clicks = button->Clicked.Subscribe([this] { ++clicked; });
        engine::UiCanvas& above = stage.AddCanvas("Above", 10);
        cover = &engine::testing::UiTestStage::AddImage(above, "Cover", {0.5f, 0.5f}, {50.0f, 50.0f}).GetSceneObject();
        cover->SetActive(false);
    }

    engine::testing::UiTestStage stage;
    engine::UiButton* button = nullptr;
    engine::SceneObject* cover = nullptr;
    engine::Subscription clicks;
    int clicked = 0;
};

TEST(TapElement, ReachesOnlyAButtonAFingerWouldReach)
{
    Buttons ui;
    EXPECT_TRUE(TapElement(*ui.button));
    EXPECT_EQ(ui.clicked, 1);

    // Something on top at its centre takes the tap.
    ui.cover->SetActive(true);
    EXPECT_FALSE(TapElement(*ui.button));
    ui.cover->SetActive(false);

    // A group that is not interactable, a button switched off, a hidden one: no tap.
    auto& group = ui.button->GetSceneObject().AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(TapElement(*ui.button));
    group.SetInteractable(true);
    ui.button->SetInteractable(false);
    EXPECT_FALSE(TapElement(*ui.button));
    ui.button->SetInteractable(true);
    ui.button->GetSceneObject().SetActive(false);
    EXPECT_FALSE(TapElement(*ui.button));
    EXPECT_EQ(ui.clicked, 1);
}

// What the press or release does decides whether the click lands, as for a finger.
TEST(TapElement, AButtonThatGoesAwayOnItsPressIsNotClicked)
{
    Buttons ui;
    const engine::Subscription hide = ui.button->Pressed.Subscribe([&ui](const engine::PointerEventData&) { ui.cover->SetActive(true); });
    EXPECT_FALSE(TapElement(*ui.button));
    EXPECT_EQ(ui.clicked, 0);
}

} // namespace
} // namespace gridhold::test
