#include "game/sim/Simulation.h"
#include "game/sim/SimulationCommand.h"
#include "game/sim/SimulationOptions.h"

#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace gridhold {
namespace {

using nlohmann::json;

// A copy of the shipped data with one file changed, for as long as the test runs.
class EditedData {
public:
    // The random suffix keeps the folders of test processes running side by side apart. The whole
    // data folder is copied, because a run loads its content from a single root.
    EditedData(const std::string& file, const std::function<void(json&)>& change)
        : _folder(std::filesystem::temp_directory_path() / ("gridhold-sim-data-" + std::to_string(std::random_device {}())))
    {
        std::filesystem::copy(GRIDHOLD_DATA_SOURCE_DIR, _folder, std::filesystem::copy_options::recursive);
        json document;
        std::ifstream(_folder / file) >> document;
        change(document);
        // The reading stream was a temporary and is closed by now, so the file can be truncated
        // and written anew.
        std::ofstream(_folder / file, std::ios::trunc) << document.dump(2);
    }
    // The destructor deletes the folder, so a copy would delete it under the object that still
    // uses it.
    EditedData(const EditedData&) = delete;
    EditedData& operator=(const EditedData&) = delete;
    ~EditedData() { std::filesystem::remove_all(_folder); }

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

SimulationOptions Options(const std::string& level)
{
    SimulationOptions options;
    options.LevelId = level;
    options.ContentFolder = GRIDHOLD_DATA_SOURCE_DIR;
    return options;
}

// A failed run is reported here with its error, and a default result is returned so that the
// caller's checks can still run.
SimulationResult Play(const SimulationOptions& options)
{
    std::ostringstream events;
    const SimulationOutcome outcome = Simulation::Run(options, events);
    EXPECT_TRUE(outcome.Result) << outcome.Error;
    return outcome.Result.value_or(SimulationResult {});
}

TEST(SimulationScenarioTest, NobodyDefendingTheFirstLevelLosesEveryLife)
{
    const SimulationResult result = Play(Options("Level_01_Alliance"));

    EXPECT_EQ(result.Result, "Defeat");
    EXPECT_EQ(result.Lives, 0);
    EXPECT_EQ(result.EnemiesKilled, 0);
    EXPECT_EQ(result.EnemiesReachedBase, 20);
    EXPECT_EQ(result.TotalWaves, 5);
    EXPECT_GT(result.Steps, 0);
}

TEST(SimulationScenarioTest, TheSameSeedReplaysTheSameRun)
{
    SimulationOptions options = Options("Level_02_Empire");
    options.Seed = 7;
    const SimulationResult first = Play(options);
    const SimulationResult second = Play(options);

    EXPECT_EQ(first.StateHash, second.StateHash);
    EXPECT_EQ(first.Steps, second.Steps);
    // Two empty hashes would also be equal; the fixed length makes sure there is something to
    // compare.
    EXPECT_EQ(first.StateHash.size(), 16u);
}

TEST(SimulationScenarioTest, WavesThatEndWithTheObjectiveStandingFailTheMission)
{
    // With 1000 lives the undefended base outlasts all the waves. The run then ends because the
    // waves are over and not because the lives are, which is the only way to tell MissionFailed
    // from Defeat.
    const EditedData data("levels/Level_04_Alliance.json", [](json& level) { level["LifesCount"] = 1000; });
    SimulationOptions options = Options("Level_04_Alliance");
    // The run reads its content from this folder, so data has to live until Play returns.
    options.ContentFolder = data.Folder();

    const SimulationResult result = Play(options);
    EXPECT_EQ(result.Result, "MissionFailed");
    EXPECT_GT(result.Lives, 0);
    EXPECT_EQ(result.Wave, result.TotalWaves);
}

TEST(SimulationScenarioTest, TheTimeLimitEndsAnUnfinishedLevel)
{
    SimulationOptions options = Options("Level_01_Alliance");
    options.MaxSeconds = 10.0;

    const SimulationResult result = Play(options);
    EXPECT_EQ(result.Result, "Timeout");
    // Compared exactly on purpose: the reported time must be the limit itself, not a sum that
    // drifted through adding up steps.
    EXPECT_EQ(result.SimSeconds, 10.0);

    // A run that ends before its first step still reports what was asked.
    options.MaxSeconds = 0.001;
    options.Difficulty = DifficultyLevel::Hard;
    const SimulationResult unstarted = Play(options);
    // A limit of 0.02 seconds makes one step, as the last test of this file shows, so 0.001 makes
    // none. The command would refuse such a value, since its range starts at 0.02; calling the
    // simulation directly gets past that check.
    EXPECT_EQ(unstarted.Steps, 0);
    EXPECT_EQ(unstarted.Difficulty, "Hard");
}

TEST(SimulationScenarioTest, EventLinesComeBeforeTheResultAndAccountForIt)
{
    SimulationArguments arguments;
    arguments.Level = "Level_01_Alliance";
    arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
    arguments.Events = true;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(SimulationCommand::Run(arguments, out, err), 0) << err.str();

    std::istringstream lines(out.str());
    std::vector<json> events;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(json::parse(line));
    }
    // One event and the result are the least the checks below need: after the result is popped,
    // events.back() must still exist.
    ASSERT_GE(events.size(), 2u);
    const json result = events.back();
    events.pop_back();
    // Holds events by reference, so it counts the list as it is after the result line was taken
    // off.
    auto count = [&events](const char* name) {
        return std::count_if(events.begin(), events.end(), [name](const json& event) { return event["event"] == name; });
    };
    EXPECT_EQ(count("EnemyReachedBase"), result["enemiesReachedBase"]);
    EXPECT_EQ(count("WaveStarted"), result["wave"]);
    // This is not an equality, because the level is lost as soon as the lives run out and enemies
    // may still be on their way.
    EXPECT_GE(count("EnemySpawned"), count("EnemyReachedBase"));
    // Losing the last life ends the run, so no further event may follow it.
    EXPECT_EQ(events.back()["event"], "LivesChanged");
    EXPECT_EQ(events.back()["lives"], 0);
}

TEST(SimulationScenarioTest, BadArgumentsAndUnknownLevelsAreRefusedWithAReason)
{
    struct Case {
        std::function<void(SimulationArguments&)> Spoil;
        int ExitCode;
        std::string Reason;
    };
    using Arguments = SimulationArguments;
    const int bad = SimulationCommand::BadArguments;
    const Case cases[] {
        {[](Arguments& a) { a.Mode = "Heroik"; }, bad, "--mode must be one of Normal, Heroic, Iron"},
        {[](Arguments& a) { a.Bot = "genius"; }, bad, "--bot must be one of none"},
        {[](Arguments& a) { a.Seed = "-1"; }, bad, "--seed must be a whole number from 0 to 18446744073709551615, not '-1'."},
        {[](Arguments& a) { a.Seed = "99999999999999999999"; }, bad, "not '99999999999999999999'"},
        {[](Arguments& a) { a.Seed = "0x10"; }, bad, "not '0x10'"},
        {[](Arguments& a) { a.Seed = "1.5"; }, bad, "not '1.5'"},
        {[](Arguments& a) { a.MaxSeconds = "0"; }, bad, "--max-seconds must be a number from 0.02 to 1000000, not '0'."},
        {[](Arguments& a) { a.MaxSeconds = "-5"; }, bad, "not '-5'"},
        {[](Arguments& a) { a.MaxSeconds = "1e300"; }, bad, "not '1e300'"},
        {[](Arguments& a) { a.MaxSeconds = "inf"; }, bad, "not 'inf'"},
        {[](Arguments& a) { a.MaxSeconds = "nan"; }, bad, "not 'nan'"},
        {[](Arguments& a) { a.MaxSeconds = "10s"; }, bad, "not '10s'"},
        {[](Arguments& a) { a.Level = "Level_99_Alliance"; }, SimulationCommand::BrokenContent, "Level_99_Alliance"},
        {[](Arguments& a) { a.ContentDir = "/nonexistent/gridhold-data"; }, SimulationCommand::BrokenContent, "problem"},
        {[](Arguments& a) { a.Language = "xx"; }, SimulationCommand::BrokenContent, "no language 'xx' (it has en, ru)"},
    };
    for (const Case& refused : cases) {
        SimulationArguments arguments;
        arguments.Level = "Level_01_Alliance";
        arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
        refused.Spoil(arguments);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(SimulationCommand::Run(arguments, out, err), refused.ExitCode) << refused.Reason;
        EXPECT_NE(err.str().find(refused.Reason), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

// A data folder that cannot be used stops the run with the reason, and nothing lands in the
// working folder instead.
TEST(SimulationScenarioTest, AnUnusableDataFolderIsAnErrorNeverTheWorkingFolder)
{
    const engine::testing::ScratchFolder working;
    // This one file serves twice: as a path that is not a folder and as a parent below which no
    // folder can be made. It is also all that may be left in the working folder at the end.
    engine::testing::ScratchFolder::WriteText(working / "afile", "not a folder");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(working.Path());
    // The other paths are one that would have to be created inside /proc, a device, and a folder
    // that exists but takes no files.
    for (const std::string& folder : {(working / "afile").string(), (working / "afile" / "below").string(),
                                     std::string("/proc/gridhold"), std::string("/dev/null"), std::string("/proc")}) {
        SimulationArguments arguments;
        arguments.Level = "Level_01_Alliance";
        arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
        arguments.DataDir = folder;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(SimulationCommand::Run(arguments, out, err), SimulationCommand::BrokenContent) << folder;
        EXPECT_NE(err.str().find("sim: the data folder " + folder + " cannot be used: "), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
    // The checks in the loop are EXPECTs, which carry on after a failure, so a failed one does not
    // leave later tests in the wrong working folder.
    std::filesystem::current_path(previous);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(working.Path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string> {"afile"});
}

TEST(SimulationScenarioTest, NumbersAtTheEndsOfTheirRangesAreTaken)
{
    SimulationArguments arguments;
    arguments.Level = "Level_01_Alliance";
    arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
    arguments.Difficulty = "Hard";
    // The largest 64-bit unsigned value, 2^64 - 1; one more would be refused.
    arguments.Seed = "18446744073709551615";
    arguments.MaxSeconds = "0.02";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(SimulationCommand::Run(arguments, out, err), 0) << err.str();
    // Events are not asked for, so the output must be a single JSON document; json::parse throws
    // if anything but white space follows it.
    const json result = json::parse(out.str());
    // The shortest time accepted is exactly one fixed step, so rounding must neither drop it nor
    // add a second.
    EXPECT_EQ(result["steps"], 1);
    EXPECT_EQ(result["difficulty"], "Hard");
}

} // namespace
} // namespace gridhold
