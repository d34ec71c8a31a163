/*
 * Works out the job count, silences the console log, then loads the content, checks the level
 * names, plays the planned runs on the pool and reports them. Bad arguments end the command before
 * a run is played, while a run that fails keeps its row and only changes the exit status. Results
 * go to out and problems to err.
 */
#include "game/sim/BalanceCommand.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/sim/BalancePlan.h"
#include "game/sim/BalancePool.h"
#include "game/sim/BalanceTable.h"
#include "game/sim/OptionNumber.h"
#include "game/sim/SimulationOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <ostream>
#include <thread>

namespace gridhold {
namespace {

int PlayAndReport(const BalanceArguments& arguments, int jobs, std::ostream& out, std::ostream& err)
{
    const ContentLoadResult content = ContentLoader::Load(arguments.ContentDir);
    if (content.Content == nullptr) {
        err << "balance: the content in " << arguments.ContentDir << " has " << content.Problems.size()
            << " problem(s):\n";
        for (const ContentProblem& problem : content.Problems) {
            err << "  " << problem.ToString() << '\n';
        }
        return BalanceCommand::RunsFailed;
    }
    // BalancePlan::Runs would silently drop an unknown name. A single mistyped level would then
    // give an empty plan, no failures and an exit status of 0.
    for (const std::string& level : arguments.Levels) {
        if (content.Content->CampaignLevels().Find(level) == nullptr) {
            err << "balance: --level " << level << " is not a campaign level of " << arguments.ContentDir << ".\n";
            return BalanceCommand::BadArguments;
        }
    }
    const std::vector<SimulationOptions> runs = BalancePlan::Runs(*content.Content, arguments.ContentDir, arguments.Levels);

    // The time covers only the pool's work, not loading or writing, and a steady clock is not
    // moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    const std::vector<SimulationOutcome> outcomes = BalancePool::Play(runs, jobs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const BalanceTable table(runs, outcomes);
    int status = table.Failures() == 0 ? 0 : BalanceCommand::RunsFailed;
    // The else branch's condition itself writes the file. Its error_code is true only on failure,
    // so after a good write no rows are printed, just the summary line.
    if (arguments.CsvFile.empty()) {
        table.WriteAligned(out);
    } else if (const std::error_code error = engine::AtomicFile::Write(arguments.CsvFile, table.ToCsv())) {
        // The rows are printed instead, so the runs' results are not lost.
        err << "balance: " << arguments.CsvFile << " cannot be written (" << error.message() << "); the rows follow.\n";
        table.WriteAligned(out);
        status = BalanceCommand::RunsFailed;
    }
    out << fmt::format("{} runs in {:.2f} s with {} job(s)", runs.size(), seconds, jobs);
    if (table.Failures() > 0) {
        out << fmt::format("; {} could not start", table.Failures());
    }
    out << '\n';
    return status;
}

} // namespace

int BalanceCommand::Run(const BalanceArguments& arguments, std::ostream& out, std::ostream& err)
{
    // hardware_concurrency may return 0 when the core count is unknown; the maximum keeps at least
    // one job.
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (!arguments.Jobs.empty()) {
        // Read hands back a refusal as text, and an empty text means that the number was accepted.
        if (const std::string refused = OptionNumber::Read("--jobs", arguments.Jobs, 1, std::numeric_limits<int>::max(), jobs);
            !refused.empty()) {
            err << "balance: " << refused << '\n';
            return BadArguments;
        }
    }
    // The table goes to stdout; the game's own log, from every thread, would only drown it.
    engine::Log::SetConsoleEnabled(false);
    // The status is kept so that the log is switched on again after each of PlayAndReport's
    // returns, the early ones included.
    const int status = PlayAndReport(arguments, jobs, out, err);
    engine::Log::SetConsoleEnabled(true);
    return status;
}

} // namespace gridhold
