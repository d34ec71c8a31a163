/*
 * Builds, upgrades and sells one tower by tapping through the level and compares the JSON lines a
 * SimulationRecorder writes with the expected ones. The recorder is made before the first tap, so
 * that it is there for all three events. TowerLines then parses its text and leaves only what does
 * not depend on timing.
 */
#include "game/level/GameplayTestLevel.h"
#include "scenarios/TestScenes.h"

#include "engine/scene/Engine.h"
#include "game/abilities/AbilitiesManager.h"
#include "game/abilities/BoostersManager.h"
#include "game/level/Gameplay.h"
#include "game/map/Map.h"
#include "game/sim/SimulationRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace gridhold::test {
namespace {

using nlohmann::json;

// The lines of the tower events, without the step and time they happened at.
std::vector<json> TowerLines(const std::string& events)
{
    std::vector<json> towers;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);) {
        json event = json::parse(line);
        // A prefix test: rfind from position 0 matches only at the start. Each line must be a JSON
        // object with a text under "event", or the parser throws and the test fails.
        if (event["event"].get<std::string>().rfind("Tower", 0) == 0) {
            event.erase("step");
            event.erase("time");
            towers.push_back(std::move(event));
        }
    }
    return towers;
}

TEST(SimulationRecorderTest, BuiltUpgradedAndSoldTowersAreWrittenWithTheirLevelCellAndMoneyAfterwards)
{
    GameplayTestLevel::Options options;
    options.Scene = [](const ContentDatabase& content) {
        LevelScene scene = TestScenes::Field();
        // A wave that never comes keeps the level going.
        scene.Waves.WavesHard.push_back(TestScenes::Wave(1e6f, {TestScenes::Group(*content.Enemies().Find("trooper"), "Main", 1)}));
        return scene;
    };
    // The upgrade to level 2 below needs both levels researched.
    options.Progress = GameplayTestLevel::LevelsResearched("gun", 2);
    GameplayTestLevel level(std::move(options));
    level.RunFrames(1);
    std::ostringstream events;
    engine::Engine& engine = level.GetEngine();
    const SimulationRecorder recorder(engine.GetTime(), level.GetGameplay(), level.GetScenario(), level.GetUnitsPool(),
                                      *engine.FindComponent<AbilitiesManager>(), *engine.FindComponent<BoostersManager>(),
                                      &events);
    level.GetGameplay().SetMoney(1000);
    const engine::Vector2 cell {-5.5f, 1.5f};
    // The id is looked up from the tapped cell, so the expected lines do not depend on how the map
    // names its tiles.
    const std::string tile = level.GetMap().GetTile(cell)->TileId();
    const Unit& gun = level.GetUnit("gun");

    level.Tap(cell);
    level.ChooseTower(gun);
    // The money is read after each action, because each line must carry the amount left at that
    // moment and not the one before it or at the end.
    const int afterBuild = level.GetGameplay().Money();
    level.Tap(cell);
    level.ChooseUpgrade();
    const int afterUpgrade = level.GetGameplay().Money();
    level.Tap(cell);
    level.ChooseSell();
    const int afterSale = level.GetGameplay().Money();

    // The three amounts must differ from step to step; if an upgrade were free, a line with the
    // money from before it would pass unnoticed.
    ASSERT_LT(afterUpgrade, afterBuild);
    ASSERT_GT(afterSale, afterUpgrade);
    // Comparing whole lists also checks the order and that there is no further tower event. The
    // order of keys within an object does not matter, but an extra field would fail.
    EXPECT_EQ(TowerLines(events.str()),
              (std::vector<json> {
                  {{"event", "TowerBuilt"}, {"unit", "gun"}, {"level", 1}, {"tile", tile}, {"money", afterBuild}},
                  {{"event", "TowerUpgraded"}, {"unit", "gun"}, {"level", 2}, {"tile", tile}, {"money", afterUpgrade}},
                  {{"event", "TowerSold"}, {"unit", "gun"}, {"level", 2}, {"tile", tile}, {"money", afterSale}},
              }));
}

} // namespace
} // namespace gridhold::test
