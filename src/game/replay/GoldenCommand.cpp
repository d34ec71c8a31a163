/*
 * Plays the golden runs of the loaded content, then either stores them as files in a folder or
 * compares them with the files already there. Run checks the arguments, loads the content and
 * plays everything before it turns to the folder, so a run that cannot be played leaves the stored
 * files as they were. Record and Check both list the stored runs first and strike out the name of
 * each run just played; what remains belongs to no current run.
 */
#include "game/replay/GoldenCommand.h"

#include "content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/replay/GoldenRuns.h"
#include "game/sim/OptionNumber.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <ostream>
#include <set>
#include <thread>

namespace gridhold {
namespace {

// The golden runs kept in a folder, by file name; files that are not golden runs are left alone.
std::set<std::string> StoredRunFiles(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, so a missing folder counts as holding no runs.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string text;
        std::string problem;
        if (entry.path().extension() == ".json" && !engine::AtomicFile::Read(entry.path(), text)
            && GoldenRun::FromJson(text, problem)) {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// Stale files go only after every write has succeeded. A failed write returns at once, leaving the
// stale files and also the new ones written before it.
int Record(const std::vector<GoldenRun>& runs, const std::filesystem::path& folder, std::ostream& out, std::ostream& err)
{
    std::set<std::string> stale = StoredRunFiles(folder);
    for (const GoldenRun& run : runs) {
        stale.erase(run.FileName());
        if (const std::error_code error = engine::AtomicFile::Write(folder / run.FileName(), run.ToJson())) {
            err << "golden: cannot write " << (folder / run.FileName()).string() << ": " << error.message() << '\n';
            return GoldenCommand::Failed;
        }
    }
    for (const std::string& name : stale) {
        std::error_code error;
        std::filesystem::remove(folder / name, error);
        out << "removed " << name << " (no such level and mode in the content)\n";
    }
    out << "recorded " << runs.size() << " golden runs in " << folder.string() << '\n';
    return 0;
}

int Check(const std::vector<GoldenRun>& runs, const std::filesystem::path& folder, std::ostream& out)
{
    std::set<std::string> unplayed = StoredRunFiles(folder);
    int differing = 0;
    for (const GoldenRun& run : runs) {
        unplayed.erase(run.FileName());
        std::string text;
        // This text is reported when the file cannot be read; for a file that reads but does not
        // parse, the reason comes from FromJson. StoredRunFiles leaves such a damaged file out,
        // but it is still found here by the run's name.
        std::string problem = "no golden run";
        std::optional<GoldenRun> stored;
        if (!engine::AtomicFile::Read(folder / run.FileName(), text)) {
            stored = GoldenRun::FromJson(text, problem);
        }
        const std::string difference = stored ? GoldenRun::FirstDifference(*stored, run) : problem;
        if (!difference.empty()) {
            out << run.FileName() << ": " << difference << '\n';
            ++differing;
        }
    }
    for (const std::string& name : unplayed) {
        out << name << ": no such level and mode in the content\n";
        ++differing;
    }
    // Stored files without a run count in the total and as differing: 10 runs of which 1 differs,
    // plus 2 such files, print 9 of 12.
    out << (runs.size() + unplayed.size() - static_cast<std::size_t>(differing)) << " of "
        << (runs.size() + unplayed.size()) << " golden runs agree\n";
    return differing == 0 ? 0 : GoldenCommand::Failed;
}

} // namespace

int GoldenCommand::Run(const GoldenArguments& arguments, std::ostream& out, std::ostream& err)
{
    // The two sides are equal when both folders are given or neither is, so exactly one gets past
    // here.
    if (arguments.RecordFolder.empty() == arguments.CheckFolder.empty()) {
        err << "golden: give either --record FOLDER or --check FOLDER.\n";
        return BadArguments;
    }
    // hardware_concurrency may return 0 when the number is not known, hence the floor of one job.
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (!arguments.Jobs.empty()) {
        if (const std::string refused = OptionNumber::Read("--jobs", arguments.Jobs, 1, std::numeric_limits<int>::max(), jobs);
            !refused.empty()) {
            err << "golden: " << refused << '\n';
            return BadArguments;
        }
    }
    const std::filesystem::path folder = arguments.RecordFolder.empty() ? arguments.CheckFolder : arguments.RecordFolder;
    const ContentLoadResult content = ContentLoader::Load(arguments.ContentDir);
    if (content.Content == nullptr) {
        err << "golden: the content of " << arguments.ContentDir << " has problems; `gridhold validate` lists them.\n";
        return Failed;
    }
    std::vector<GoldenRun> runs = GoldenRuns::Of(*content.Content);
    // Stdout carries the report; the game's own log would only drown it.
    engine::Log::SetConsoleEnabled(false);
    const std::vector<std::string> errors = GoldenRuns::Play(runs, arguments.ContentDir, jobs);
    engine::Log::SetConsoleEnabled(true);
    // The errors are matched to the runs by index, an empty text meaning the run was played. The
    // first failure ends the command.
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (!errors[index].empty()) {
            err << "golden: " << runs[index].FileName() << " could not be played: " << errors[index] << '\n';
            return Failed;
        }
    }
    return arguments.RecordFolder.empty() ? Check(runs, folder, out) : Record(runs, folder, out, err);
}

} // namespace gridhold
