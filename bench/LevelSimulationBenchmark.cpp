#include "engine/core/Log.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gridhold::bench {
namespace {

// The shipped data with lives enough to see every wave of the level through undefended, so the
// run covers the whole level rather than ending at the first lost lives.
class WholeLevelData {
public:
    explicit WholeLevelData(const std::string& level)
        : _folder(std::filesystem::temp_directory_path() / "gridhold-bench-data")
    {
        std::filesystem::remove_all(_folder);
        std::filesystem::copy("data", _folder, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = _folder / "levels" / (level + ".json");
        nlohmann::json document;
        std::ifstream(file) >> document;
        document["LifesCount"] = 100000;
        std::ofstream(file, std::ios::trunc) << document.dump(2);
    }
    WholeLevelData(const WholeLevelData&) = delete;
    WholeLevelData& operator=(const WholeLevelData&) = delete;
    ~WholeLevelData() { std::filesystem::remove_all(_folder); }

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

// Loads the content, plays Level_05_Alliance on Hard from the first wave to the victory menu
// and reports what the play itself took (content loading excluded) beside the whole run.
void WholeLevelOnHard(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const WholeLevelData data("Level_05_Alliance");
    SimulationOptions options;
    options.LevelId = "Level_05_Alliance";
    options.Difficulty = DifficultyLevel::Hard;
    options.ContentFolder = data.Folder();

    SimulationResult result;
    double playMs = 0.0;
    for (auto _ : state) {
        std::ostringstream events;
        const SimulationOutcome outcome = Simulation::Run(options, events);
        if (!outcome.Result) {
            state.SkipWithError(outcome.Error.c_str());
            break;
        }
        result = *outcome.Result;
        playMs += result.WallMs;
    }
    engine::Log::SetConsoleEnabled(true);
    state.counters["play_ms"] = benchmark::Counter(playMs, benchmark::Counter::kAvgIterations);
    state.counters["sim_seconds"] = result.SimSeconds;
    state.counters["steps"] = static_cast<double>(result.Steps);
    state.counters["enemies"] = result.EnemiesKilled + result.EnemiesReachedBase;
    state.SetLabel(result.Result);
}

BENCHMARK(WholeLevelOnHard)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gridhold::bench
