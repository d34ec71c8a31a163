#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiInspector.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/Gameplay.h"
#include "game/sim/Monkey.h"
#include "game/sim/MonkeyInvariants.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationObserver.h"
#include "game/sim/SimulationOptions.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"
#include "game/world/MapMetrics.h"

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

// Checks the first level every frame after planting a fault as soon as an enemy is in play.
class PlantedFault final : public SimulationObserver {
public:
    explicit PlantedFault(std::function<void(const SimulationFrame&)> plant) : _plant(std::move(plant)) {}

    bool BeforeFrame(const SimulationFrame& frame) override
    {
        if (!_planted && !frame.World.Units().GetActiveEnemies().empty()) {
            _plant(frame);
            _planted = true;
        }
        engine::UiInspector::Instance(frame.Engine).Snapshot(_screen);
        _broken = _invariants.Check(frame, _screen);
        return _broken.empty();
    }

    const std::string& Broken() const { return _broken; }

private:
    std::function<void(const SimulationFrame&)> _plant;
    bool _planted = false;
    MonkeyInvariants _invariants;
    std::vector<engine::UiInspectorEntry> _screen;
    std::string _broken;
};

// What the checker says of the first level once `plant` has broken it.
std::string BrokenBy(std::function<void(const SimulationFrame&)> plant)
{
    SimulationOptions options = FirstLevel();
    PlantedFault fault(std::move(plant));
    options.Observer = &fault;
    std::ostringstream events;
    EXPECT_TRUE(Simulation::Run(options, events).Result.has_value());
    return fault.Broken();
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
        // Half a cell aside is still on the map, far off the road.
        {"an enemy moved off its path",
         [](const SimulationFrame& frame) {
             engine::Node& node = frame.World.Units().GetActiveEnemies().front()->GetNode();
             const engine::Vector2 cell = frame.World.Map().TileSize;
             node.SetPosition(node.GetPosition() + engine::Vector3 {cell.x * 0.4f, cell.y * 0.4f, 0.0f});
         },
         "off its path"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Name);
        const std::string broken = BrokenBy(fault.Plant);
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
