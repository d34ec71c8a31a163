/*
 * Checks what FullStateHash::Of takes in and leaves out, and how the simulator command prints it.
 * The first two tests bring a level to a known point with LevelUnderWay, alter it without stepping
 * it further and compare hashes, so a difference comes from the change itself and not from its
 * consequences. The last test passes text arguments to SimulationCommand and reads the lines it
 * writes.
 */
#include "game/sim/FullStateHash.h"
#include "game/sim/SimulationCommand.h"

#include "scenarios/LevelHarness.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/app/AppServices.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/progress/CampaignProgress.h"
#include "game/world/IUnitsRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace gridhold {
namespace {

// The first level, played undefended until enemies walk the road.
std::unique_ptr<test::LevelHarness> LevelUnderWay()
{
    auto harness = std::make_unique<test::LevelHarness>(test::LevelHarness::Options {});
    harness->LoadScene("Level_01_Alliance");
    // The wait ends after 120 seconds at the latest. EXPECT is used because ASSERT cannot return
    // from a function that has a return value.
    EXPECT_TRUE(harness->RunUntil([&] { return !harness->World().Units().GetActiveEnemies().empty(); }, 120.0));
    harness->RunSeconds(1.0);
    return harness;
}

// Does nothing but wait, so starting it adds a pending wait to the state and no other effect.
engine::Routine WaitFor(double seconds)
{
    co_await engine::WaitSeconds {seconds};
}

// Needs an active scene with at least one root object. Which object it is does not matter, since
// it only has to carry a routine.
engine::SceneObject& AnyRoot(engine::Engine& engine)
{
    return engine.GetScenes().GetActiveScene()->GetRoot(0);
}

struct Change {
    std::string Name;
    std::function<void(test::LevelHarness&)> Apply;
};

// Each change is one a later step depends on and that the result's end-of-run hash leaves out.
TEST(FullStateHash, TellsApartStatesThatDifferOnlyInWhatDrivesLaterSteps)
{
    const std::vector<Change> changes {
        {"one more random number drawn", [](test::LevelHarness& level) { level.GetEngine().GetRandom().NextUInt64(); }},
        {"a routine waiting a little longer",
         [](test::LevelHarness& level) { AnyRoot(level.GetEngine()).StartRoutine(WaitFor(1.5)); }},
        {"an enemy slowed for a while",
         [](test::LevelHarness& level) {
             level.World().Units().GetActiveEnemies().front()->AddTempFreezeModifierEffect(0.5f, 2.0f);
         }},
        {"one more booster in stock",
         [](test::LevelHarness& level) {
             level.App().GetCampaignProgress(level.Context())->IngameGoodConfigs.push_back({"booster_bomb", 1});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        const auto original = LevelUnderWay();
        const auto changed = LevelUnderWay();
        // Two levels brought up separately must hash alike first; otherwise the inequality after
        // the change would prove nothing.
        ASSERT_EQ(FullStateHash::Of(original->GetEngine()), FullStateHash::Of(changed->GetEngine()));
        change.Apply(*changed);
        EXPECT_NE(FullStateHash::Of(original->GetEngine()), FullStateHash::Of(changed->GetEngine()));
    }
}

// The interface is laid out for the screen, which the rules never read.
TEST(FullStateHash, LeavesTheInterfaceOut)
{
    const auto level = LevelUnderWay();
    engine::Engine& engine = level->GetEngine();
    const std::uint64_t before = FullStateHash::Of(engine);

    engine::SceneObject& panel = engine.GetScenes().GetActiveScene()->CreateObject("Panel");
    panel.AddComponent<engine::RectTransform>();
    panel.GetNode().SetLocalPosition({40.0f, 12.0f, 0.0f});
    EXPECT_EQ(FullStateHash::Of(engine), before);

    // The counterpart of the panel: an object without a RectTransform does change the hash, so the
    // equality above does not come from new objects being ignored.
    engine.GetScenes().GetActiveScene()->CreateObject("Crater");
    EXPECT_NE(FullStateHash::Of(engine), before);
}

TEST(FullStateHash, TheSimulatorPrintsItEveryNStepsBeforeTheResult)
{
    SimulationArguments arguments;
    arguments.Level = "Level_01_Alliance";
    arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
    arguments.MaxSeconds = "10";
    // Ten seconds are 500 steps, so a hash every 100 steps gives five lines before the result.
    arguments.HashEvery = "100";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(SimulationCommand::Run(arguments, out, err), 0) << err.str();

    std::istringstream lines(out.str());
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);) {
        // Cuts the line before the hash, whose value is not fixed here. A line without that key,
        // such as the result, stays whole: find gives npos and substr then takes everything.
        printed.push_back(line.substr(0, line.find(",\"fullHash\":\"")));
    }
    // The last line is put into the expected list as it is, which fixes the number of lines at
    // six; its content is checked next.
    EXPECT_EQ(printed, (std::vector<std::string> {R"({"step":100)", R"({"step":200)", R"({"step":300)", R"({"step":400)",
                                                  R"({"step":500)", printed.back()}));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(printed.back().rfind(R"({"level":"Level_01_Alliance")", 0), 0u);

    arguments.HashEvery = "0";
    EXPECT_EQ(SimulationCommand::Run(arguments, out, err), SimulationCommand::BadArguments);
    EXPECT_NE(err.str().find("--hash-every"), std::string::npos) << err.str();
}

} // namespace
} // namespace gridhold
