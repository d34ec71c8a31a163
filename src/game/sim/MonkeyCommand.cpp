/*
 * Turns the typed arguments into options, runs the random player and maps its report to an exit
 * status. The mode and difficulty are read first, then the numbers, and the first refusal ends the
 * command before anything is played. An error in the report suppresses the summary, while a
 * failure is printed after it, so the steps and rounds played still reach `out`.
 */
#include "game/sim/MonkeyCommand.h"

#include "engine/core/Log.h"
#include "game/sim/Monkey.h"
#include "game/sim/OptionChoice.h"
#include "game/sim/OptionNumber.h"
#include "game/sim/SimulationCommand.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace gridhold {

int MonkeyCommand::Run(const MonkeyArguments& arguments, std::ostream& out, std::ostream& err)
{
    MonkeyOptions options;
    options.Level.LevelId = arguments.Level;
    options.Level.ContentFolder = arguments.ContentDir;
    if (!ParseChoice("monkey", "--mode", arguments.Mode, options.Level.Mode, err)
        || !ParseChoice("monkey", "--difficulty", arguments.Difficulty, options.Level.Difficulty, err)) {
        return SimulationCommand::BadArguments;
    }
    double minutes = 0.0;
    std::string refused = OptionNumber::Read("--minutes", arguments.Minutes, 0.0, LongestMinutes, minutes);
    if (refused.empty()) {
        refused = OptionNumber::Read("--seed", arguments.Seed, 0, std::numeric_limits<std::uint64_t>::max(), options.Seed);
    }
    // Without the option MaxSteps stays 0, which sets no limit; a typed "0" is refused, as the
    // range starts at 1.
    if (refused.empty() && !arguments.Steps.empty()) {
        int steps = 0;
        refused = OptionNumber::Read("--steps", arguments.Steps, 1, std::numeric_limits<int>::max(), steps);
        options.MaxSteps = steps;
    }
    if (!refused.empty()) {
        err << "monkey: " << refused << '\n';
        return SimulationCommand::BadArguments;
    }
    // "1" becomes 60 seconds, and LongestMinutes allows at most 86400.
    options.Duration = std::chrono::duration<double>(minutes * 60.0);

    // The game's own log would only drown the summary.
    engine::Log::SetConsoleEnabled(false);
    const MonkeyReport report = Monkey::Play(options);
    // Turned back on before the report is read, so both the error return and the later ones leave
    // the console log enabled.
    engine::Log::SetConsoleEnabled(true);
    if (!report.Error.empty()) {
        err << "monkey: " << report.Error << '\n';
        return SimulationCommand::BrokenContent;
    }
    out << fmt::format("monkey: {} for {} min, seed {}: {} steps, {} rounds ({} won, {} lost, {} left)\n",
                       arguments.Level, arguments.Minutes, options.Seed, report.Steps, report.Rounds,
                       report.Victories, report.Defeats, report.Left);
    if (!report.Failure.empty()) {
        err << "monkey: broken invariant at " << report.Failure << '\n';
        return BrokenInvariant;
    }
    return 0;
}

} // namespace gridhold
