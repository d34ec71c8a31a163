// The greedy bot in the shipped Heroic and Iron scenes, checked against the level and unit files:
// it builds only the towers the mode allows and never takes a tower past the mode's level cap or
// past the levels the progress has researched.
#include "game/level/GameplayTestLevel.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/LevelSettings.h"
#include "content/levels/Side.h"
#include "content/units/Unit.h"
#include "game/level/Gameplay.h"
#include "game/sim/GreedyBot.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"
#include "game/towers/TowerBaseController.h"
#include "game/world/GameState.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace gridhold {
namespace {

using nlohmann::json;

const std::filesystem::path Data(GRIDHOLD_DATA_SOURCE_DIR);

json Read(const std::filesystem::path& file)
{
    json document;
    std::ifstream(file) >> document;
    return document;
}

// Per unit id, the levels (from 1) research opens for free: the first ones that cost nothing.
std::map<std::string, int> FreeLevels()
{
    std::map<std::string, int> free;
    for (const auto& entry : std::filesystem::directory_iterator(Data / "units")) {
        const json unit = Read(entry.path());
        int levels = 0;
        for (const json& level : unit["Levels"]) {
            if (level.value("Price", 0) > 0) {
                break;
            }
            ++levels;
        }
        free[entry.path().stem().string()] = levels;
    }
    return free;
}

// What a mode of a level allows, as its file states it.
struct ModeRules {
    std::string Level;
    LevelMode Mode = LevelMode::Heroic;
    std::string ModeName;
    std::set<std::string> RestrictedTowers;
    std::optional<int> MaxTowerLevel;
};

// The Heroic and Iron modes of the campaign levels whose scene for the mode ships.
std::vector<ModeRules> ShippedModes()
{
    std::vector<ModeRules> modes;
    for (const auto& entry : std::filesystem::directory_iterator(Data / "levels")) {
        const json level = Read(entry.path());
        for (const auto& [mode, name] : {std::pair {LevelMode::Heroic, "Heroic"}, std::pair {LevelMode::Iron, "Iron"}}) {
            const std::string prefix = name;
            const std::string scene = level.value(prefix + "ModeSceneName", level["SceneName"].get<std::string>() + "_" + prefix);
            if (!std::filesystem::exists(Data / "scenes" / (scene + ".json"))) {
                continue;
            }
            ModeRules rules {entry.path().stem().string(), mode, prefix, {}, std::nullopt};
            if (level.value(prefix + "TowersRestriction", false)) {
                rules.RestrictedTowers = level[prefix + "TowerRestrictions"].get<std::set<std::string>>();
            }
            if (level.value(prefix + "TowerLevelRestriction", false)) {
                rules.MaxTowerLevel = level[prefix + "MaxTowerLevel"].get<int>();
            }
            modes.push_back(std::move(rules));
        }
    }
    std::sort(modes.begin(), modes.end(), [](const ModeRules& a, const ModeRules& b) {
        return std::tie(a.Level, a.ModeName) < std::tie(b.Level, b.ModeName);
    });
    return modes;
}

// The tower events of a greedy run from a fresh progress.
std::vector<json> TowerEvents(const ModeRules& rules, DifficultyLevel difficulty)
{
    SimulationOptions options;
    options.LevelId = rules.Level;
    options.Mode = rules.Mode;
    options.Difficulty = difficulty;
    options.ContentFolder = Data;
    options.Bot = GreedyBot::Name;
    options.Events = true;
    std::ostringstream events;
    const SimulationOutcome outcome = Simulation::Run(options, events);
    EXPECT_TRUE(outcome.Result) << outcome.Error;
    std::vector<json> towers;
    std::istringstream lines(events.str());
    for (std::string line; std::getline(lines, line);) {
        json event = json::parse(line);
        if (event.contains("event") && event["event"].get<std::string>().rfind("Tower", 0) == 0) {
            towers.push_back(std::move(event));
        }
    }
    return towers;
}

TEST(ModeRulesScenarioTest, TheGreedyBotBuildsOnlyAllowedTowersWithinTheCapAndTheFreeResearch)
{
    const std::vector<ModeRules> modes = ShippedModes();
    ASSERT_GE(modes.size(), 16u);
    // The shipped Iron mode of the fourth Alliance level restricts towers and caps their level.
    ASSERT_TRUE(std::any_of(modes.begin(), modes.end(), [](const ModeRules& rules) {
        return !rules.RestrictedTowers.empty() && rules.MaxTowerLevel.has_value();
    }));
    const std::map<std::string, int> freeLevels = FreeLevels();
    for (const ModeRules& rules : modes) {
        for (const DifficultyLevel difficulty :
             {DifficultyLevel::Easy, DifficultyLevel::Normal, DifficultyLevel::Hard, DifficultyLevel::Hardcore}) {
            SCOPED_TRACE(rules.Level + " " + rules.ModeName + " difficulty " + std::to_string(static_cast<int>(difficulty)));
            const std::vector<json> events = TowerEvents(rules, difficulty);
            EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const json& event) { return event["event"] == "TowerBuilt"; }));
            for (const json& event : events) {
                SCOPED_TRACE(event.dump());
                const std::string unit = event["unit"];
                const int level = event["level"];
                if (event["event"] == "TowerBuilt") {
                    EXPECT_FALSE(rules.RestrictedTowers.contains(unit));
                    EXPECT_EQ(level, 1);
                }
                EXPECT_LE(level, rules.MaxTowerLevel.value_or(level));
                ASSERT_TRUE(freeLevels.contains(unit));
                EXPECT_LE(level, freeLevels.at(unit));
                EXPECT_TRUE(event.contains("tile") && event.contains("money"));
            }
        }
    }
}

// With every tower level researched and money to spare, the bot upgrades in the shipped Iron mode
// of the fourth Alliance level, and only up to the mode's cap.
TEST(ModeRulesScenarioTest, WithEveryLevelResearchedTheGreedyBotUpgradesOnlyUpToTheCap)
{
    const std::vector<ModeRules> modes = ShippedModes();
    const auto iron = std::find_if(modes.begin(), modes.end(), [](const ModeRules& rules) {
        return rules.Level == "Level_04_Alliance" && rules.Mode == LevelMode::Iron;
    });
    ASSERT_NE(iron, modes.end());
    ASSERT_TRUE(iron->MaxTowerLevel.has_value());
    test::GameplayTestLevel::Options options;
    options.Level = iron->Level;
    options.Mode = iron->Mode;
    options.Difficulty = DifficultyLevel::Easy;
    options.Edits = {{"levels/Level_04_Alliance.json", [](json& level) { level["IronStartFunds"] = 5000; }}};
    options.Progress = [](CampaignProgress& progress, const ContentDatabase& content) {
        for (const Unit* unit : content.GetLevelSettings().GetCampaign("Alliance")->TargetSide()->DefenseUnits()) {
            test::GameplayTestLevel::LevelsResearched(unit->Id(), static_cast<int>(unit->GetLevels().size()))(progress, content);
        }
    };
    test::GameplayTestLevel level(std::move(options));
    GreedyBot bot(level.GetEngine(), level.Presentation());
    int highestLevel = 0;
    const auto subscription = level.GetGameplay().OnTowerUpgraded.Subscribe(
        [&highestLevel](const TowerBaseController& tower, const TileController&) {
            highestLevel = std::max(highestLevel, tower.CurrentLevel() + 1);
        });

    for (int frame = 0; frame < 20000 && level.GetGameplay().GetState() != GameState::Finished; ++frame) {
        bot.Act();
        level.RunFrames(1);
    }
    EXPECT_EQ(highestLevel, *iron->MaxTowerLevel);
}

} // namespace
} // namespace gridhold
