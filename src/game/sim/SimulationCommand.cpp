#include "game/sim/SimulationCommand.h"

#include "engine/core/Log.h"
#include "game/sim/OptionChoice.h"
#include "game/sim/OptionNumber.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"
#include "game/sim/StateHash.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>

namespace gridhold {
int SimulationCommand::Run(const SimulationArguments& arguments, std::ostream& out, std::ostream& err,
                           SimulationObserver* observer)
{
    SimulationOptions options;
    options.Observer = observer;
    options.LevelId = arguments.Level;
    options.Bot = arguments.Bot;
    options.ContentFolder = arguments.ContentDir;
    options.Language = arguments.Language;
    if (!arguments.DataDir.empty()) {
        options.DataFolder = arguments.DataDir;
    }
    options.Events = arguments.Events;
    if (!ParseChoice("sim", "--mode", arguments.Mode, options.Mode, err)
        || !ParseChoice("sim", "--difficulty", arguments.Difficulty, options.Difficulty, err)
        || !ParseChoice("sim", "--campaign-mode", arguments.CampaignMode, options.Campaign, err)) {
        return BadArguments;
    }
    std::string refused;
    if (!arguments.Seed.empty()) {
        refused = OptionNumber::Read("--seed", arguments.Seed, 0, std::numeric_limits<std::uint64_t>::max(), options.Seed);
    }
    if (refused.empty() && !arguments.MaxSeconds.empty()) {
        refused = OptionNumber::Read("--max-seconds", arguments.MaxSeconds, ShortestRunSeconds, LongestRunSeconds,
                                     options.MaxSeconds);
    }
    if (refused.empty() && !arguments.HashEvery.empty()) {
        int hashEvery = 0;
        refused = OptionNumber::Read("--hash-every", arguments.HashEvery, 1, std::numeric_limits<int>::max(), hashEvery);
        options.HashEvery = hashEvery;
        options.StepHashes = [&out](long long step, std::uint64_t hash) {
            out << R"({"step":)" << step << R"(,"fullHash":")" << StateHash::Hex(hash) << "\"}\n";
        };
    }
    if (!refused.empty()) {
        err << "sim: " << refused << '\n';
        return BadArguments;
    }
    if (!Simulation::IsKnownBot(options.Bot)) {
        err << "sim: --bot must be one of " << Simulation::KnownBots() << ", not '" << options.Bot << "'.\n";
        return BadArguments;
    }

    // Stdout carries the JSON lines; the game's own log would only drown them on the terminal.
    engine::Log::SetConsoleEnabled(false);
    const SimulationOutcome outcome = Simulation::Run(options, out);
    engine::Log::SetConsoleEnabled(true);
    if (!outcome.Result) {
        err << "sim: " << outcome.Error << '\n';
        return BrokenContent;
    }
    out << outcome.Result->ToJson() << '\n';
    return 0;
}

} // namespace gridhold
