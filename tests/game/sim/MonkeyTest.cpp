/*
 * Plays the Monkey on the first level and tests MonkeyInvariants on levels broken on purpose.
 * BrokenBy hooks into Simulation::Run through BeforeFrame, applies a given change once and returns
 * the checker's message. An empty string means that nothing was broken.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiInspector.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/Gameplay.h"
#include "game/sim/Monkey.h"
#include "game/sim/MonkeyInvariants.h"
#include "game/sim/Simulation.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace gridhold::test {
namespace {

SimulationOptions FirstLevel()
{
    SimulationOptions options;
    options.LevelId = "Level_01_Alliance";
    options.ContentFolder = GRIDHOLD_DATA_SOURCE_DIR;
    return options;
}

TEST(MonkeyTest, AShortRunOfALevelBreaksNothing)
{
    MonkeyOptions options;
    options.Level = FirstLevel();
    options.Seed = 7;
    // The hour is far more than the run should take, so that the step limit ends it; the last
    // check needs exactly 4000 steps.
    options.Duration = std::chrono::hours(1);
    options.MaxSteps = 4000;
    const MonkeyReport report = Monkey::Play(options);
    EXPECT_EQ(report.Error, "");
    EXPECT_EQ(report.Failure, "");
    EXPECT_EQ(report.Steps, options.MaxSteps);
}

// What the checker says of the first level once `plant` has broken it, as soon as an enemy is in play.
std::string BrokenBy(const std::function<void(const SimulationFrame&)>& plant)
{
    SimulationOptions options = FirstLevel();
    MonkeyInvariants invariants;
    std::vector<engine::UiInspectorEntry> screen;
    std::string broken;
    bool planted = false;
    options.BeforeFrame = [&](const SimulationFrame& frame) {
        // Waiting for an enemy is also a precondition of the plants, one of which takes the front
        // of the active enemies.
        if (!planted && !frame.World.Units().GetActiveEnemies().empty()) {
            plant(frame);
            planted = true;
        }
        // Taken after the plant, so that the checker sees the interface and the level in the same
        // state.
        engine::UiInspector::Instance(frame.Engine).Snapshot(screen);
        broken = invariants.Check(frame, screen);
        // False ends the run. Stopping at the first message keeps a later frame from overwriting
        // it.
        return broken.empty() && !Simulation::Ending(frame.Presentation);
    };
    std::ostringstream events;
    // A run that the hook stops must still count as a result and not as an error.
    EXPECT_TRUE(Simulation::Run(options, events).Result.has_value());
    return broken;
}

TEST(MonkeyTest, TheCheckerCatchesPlantedFaults)
{
    const struct {
        const char* Name;
        std::function<void(const SimulationFrame&)> Plant;
        const char* Expected;
    } cases[] = {
        {"negative money", [](const SimulationFrame& frame) { frame.Play.SetMoney(-1); }, "money is negative: -1"},
        {"more lives than the level gives", [](const SimulationFrame& frame) { frame.Play.SetLifes(frame.Play.Lifes() + 1); },
         "lives are"},
        {"an entry left behind",
         [](const SimulationFrame& frame) {
             frame.World.Units().GetActiveEnemies().front()->GetSceneObject().SetActive(false);
         },
         "that is not in play"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Name);
        const std::string broken = BrokenBy(fault.Plant);
        // Only a fragment is looked for, as a message can carry values of the run.
        EXPECT_NE(broken.find(fault.Expected), std::string::npos) << broken;
    }
}

// The counterpart of the planted faults: with a plant that does nothing the checker must stay
// silent, so the messages above come from the faults.
TEST(MonkeyTest, AnUntouchedLevelBreaksNothingToItsEnd)
{
    EXPECT_EQ(BrokenBy([](const SimulationFrame&) {}), "");
}

} // namespace
} // namespace gridhold::test
