/*
 * Checks how the router lets player actions through or refuses them by string id, with and without
 * a tutorial white list. The fixture takes the engine's shared router and records its two events,
 * so a test can compare the returned verdict with what was announced.
 */
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/input/InputRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gridhold;

namespace {

// `router` is obtained from `engine`, so the engine must stay declared before it.
class InputRouterTest : public ::testing::Test {
protected:
    InputRouterTest()
    {
        subscriptions += router.ActionPassed.Subscribe([this](const std::string& id) { passed.push_back(id); });
        subscriptions += router.ActionFailed.Subscribe([this](const std::string& id) { failed.push_back(id); });
    }

    engine::Engine engine;
    InputRouter& router = InputRouter::Instance(engine);
    engine::SubscriptionSet subscriptions;
    std::vector<std::string> passed;
    std::vector<std::string> failed;
};

} // namespace

// With no list set, an action is allowed but neither event is raised.
TEST_F(InputRouterTest, OutsideTutorialModeEverythingPassesSilently)
{
    EXPECT_TRUE(router.TryRoute("tile_1.50_2.50"));
    EXPECT_TRUE(passed.empty());
    EXPECT_TRUE(failed.empty());
}

// `Clear` empties the list and so refuses what was allowed a moment earlier; only `Reset` leaves
// tutorial mode.
TEST_F(InputRouterTest, AWhiteListLetsItsActionsPassAndRefusesTheRest)
{
    router.SetAllowedActions(InputRouter::ActionSet {"tile_1.50_2.50"});
    EXPECT_FALSE(router.TryRoute("tile_3.50_2.50"));
    EXPECT_TRUE(router.TryRoute("tile_1.50_2.50"));
    EXPECT_EQ(failed, std::vector<std::string> {"tile_3.50_2.50"});
    EXPECT_EQ(passed, std::vector<std::string> {"tile_1.50_2.50"});

    router.Clear();
    EXPECT_FALSE(router.TryRoute("tile_1.50_2.50")) << "an emptied list keeps tutorial mode on";
    router.Reset();
    EXPECT_TRUE(router.TryRoute("anything"));
}

// A null list is not the same as no list: it still switches the mode on and blocks.
TEST_F(InputRouterTest, AMissingWhiteListIsLoggedAndRefusesEveryAction)
{
    engine::LogCapture log;
    router.SetAllowedActions(std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "White list is null."));
    EXPECT_FALSE(router.TryRoute("hide_cloud"));
    EXPECT_EQ(failed, std::vector<std::string> {"hide_cloud"});
}

// Each load adds a second router, which is gone after the next tick together with its object.
TEST_F(InputRouterTest, OneRouterSurvivesSceneLoadsAndASecondOneRemovesItself)
{
    engine.GetScenes().RegisterBuilder("LevelsMenu", [](engine::Scene& scene) {
        scene.CreateObject("StrayRouter").AddComponent<InputRouter>();
    });
    engine.GetScenes().LoadScene("LevelsMenu");
    engine.Tick(0.02);
    engine.GetScenes().LoadScene("LevelsMenu");
    engine.Tick(0.02);
    EXPECT_EQ(&InputRouter::Instance(engine), &router);
    EXPECT_EQ(engine.GetScenes().GetActiveScene()->FindObject("StrayRouter"), nullptr);
}
