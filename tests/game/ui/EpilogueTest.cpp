/*
 * Pages through the campaign's end screen and checks that each page stays locked until it has been
 * shown and that the last one loads the levels map.
 */
#include "MenuTestStage.h"

#include "game/ui/UIBaseButton.h"
#include "game/ui/UICampaignEndScreen.h"
#include "game/ui/UIEndGameMenu.h"
#include "game/ui/UILevelsMenu.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

TEST(Epilogue, APageCannotBeSkippedBeforeItIsShownAndTheLastLeadsToTheMap)
{
    MenuTestStage menus;
    menus.Enter("Alliance");
    menus.Load(UIEndGameMenu::SceneName);
    UICampaignEndScreen& epilogue = menus.Find<UICampaignEndScreen>();
    EXPECT_TRUE(epilogue.IsLocked());
    EXPECT_FALSE(epilogue.ContinueButton().GetSceneObject().IsActiveSelf());
    // Asked too early, this does nothing and the first page stays.
    epilogue.ShowNextStep();
    EXPECT_EQ(epilogue.StepIndex(), 0u);

    bool mapShown = false;
    const engine::Subscription loaded = menus.stage.engine.GetScenes().SceneLoaded.Subscribe(
        [&mapShown](engine::Scene& scene, engine::LoadSceneMode) { mapShown = scene.GetName() == UILevelsMenu::SceneName; });
    std::size_t pages = 1;
    while (true) {
        // The three times add up to the moment a page unlocks; 0.1 is spare.
        menus.Run(UICampaignEndScreen::ActivationDelay + UICampaignEndScreen::AnimationTime + UICampaignEndScreen::StepArmTime + 0.1);
        ASSERT_FALSE(epilogue.IsLocked());
        menus.Tap(epilogue.ContinueButton());
        // The last tap starts a scene load instead of a page, so the screen must not be read
        // afterwards.
        if (mapShown || SceneLoader::Instance(menus.stage.engine).InProgress()) {
            break;
        }
        ++pages;
        EXPECT_EQ(epilogue.StepIndex(), pages - 1);
        EXPECT_TRUE(epilogue.IsLocked());
    }
    EXPECT_EQ(pages, 3u);
    menus.Run(3.0);
    EXPECT_EQ(menus.stage.engine.GetScenes().GetActiveScene()->GetName(), UILevelsMenu::SceneName);
}

} // namespace
} // namespace gridhold::test
