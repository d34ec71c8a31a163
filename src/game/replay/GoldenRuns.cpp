/*
 * Lists the golden runs a content should have and plays them. Of gives runs that hold only a level
 * and a mode; Play turns each into simulator options, hands them all to the pool and puts hashes
 * and results back into the same runs.
 */
#include "game/replay/GoldenRuns.h"

#include "content/ContentDatabase.h"
#include "game/sim/BalancePool.h"
#include "game/sim/SimulationOptions.h"
#include "game/sim/StateHash.h"


namespace gridhold {

std::vector<GoldenRun> GoldenRuns::Of(const ContentDatabase& content)
{
    std::vector<GoldenRun> runs;
    for (const auto& level : content.CampaignLevels().All()) {
        for (const auto& [mode, modeName] : EnumNames<LevelMode>::Values) {
            GoldenRun run;
            run.Level = level->Id();
            run.Mode = mode;
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

std::vector<std::string> GoldenRuns::Play(std::vector<GoldenRun>& runs, const std::string& contentFolder, int jobs)
{
    std::vector<SimulationOptions> plays;
    for (GoldenRun& run : runs) {
        // Playing the same runs again must not append to the hashes of the last time.
        run.Hashes.clear();
        // The callback keeps a reference into `runs`, so the vector must not grow or shrink until
        // the pool is done.
        SimulationOptions options = run.Options(contentFolder);
        // Each run fills its own list, so the threads share nothing.
        options.StepHashes = [&hashes = run.Hashes](long long step, std::uint64_t hash) {
            hashes.push_back({step, StateHash::Hex(hash)});
        };
        plays.push_back(std::move(options));
    }
    const std::vector<SimulationOutcome> outcomes = BalancePool::Play(plays, jobs);
    std::vector<std::string> errors;
    // Outcomes are matched to runs by index, so both lists must keep one order.
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (outcomes[index].Result) {
            runs[index].SetResult(*outcomes[index].Result);
        }
        errors.push_back(outcomes[index].Result ? std::string() : outcomes[index].Error);
    }
    return errors;
}

} // namespace gridhold
