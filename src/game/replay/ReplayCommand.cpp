/*
 * Replays a recorded game and reports whether it still agrees, and records a simulation run for
 * such a replay. Run reads and parses the file, plays it and turns the outcome into text and an
 * exit status. RecordSimulation goes the other way: it puts the content's digest into the header,
 * lets the simulation fill the recorder and writes the file last.
 */
#include "game/replay/ReplayCommand.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/replay/ContentDigest.h"
#include "game/replay/GameRecorder.h"
#include "game/replay/GameRecording.h"
#include "game/replay/GameReplay.h"
#include "game/sim/SimulationCommand.h"
#include "game/sim/StateHash.h"

#include <ostream>
#include <system_error>

namespace gridhold {
namespace {

// Nothing, with the reason in `error`, for a file that cannot be read or is larger than any recording.
std::optional<std::string> ReadBounded(const std::string& file, std::string& error)
{
    std::error_code failure;
    // The size is asked for before reading, so an oversized file is never loaded into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    if (failure) {
        error = failure.message();
        return std::nullopt;
    }
    if (size > GameRecording::MaxFileBytes) {
        error = "it is larger than " + std::to_string(GameRecording::MaxFileBytes) + " bytes";
        return std::nullopt;
    }
    std::string text;
    if (const std::error_code read = engine::AtomicFile::Read(file, text)) {
        error = read.message();
        return std::nullopt;
    }
    return text;
}

} // namespace

int ReplayCommand::Run(const std::string& file, const std::string& contentFolder, std::ostream& out, std::ostream& err)
{
    std::string error;
    const std::optional<std::string> text = ReadBounded(file, error);
    // Reading and parsing share `error`, so whichever step failed supplies the reason printed
    // below.
    const std::optional<GameRecording> recording = text ? GameRecording::FromJson(*text, error) : std::nullopt;
    if (!recording) {
        err << "replay: " << file << " is refused: " << error << '\n';
        return Refused;
    }
    // Keeps the game's own log lines off the console while the recording plays; the verdict is
    // printed after the log is back on.
    engine::Log::SetConsoleEnabled(false);
    const GameReplay::Outcome outcome = GameReplay::Play(*recording, contentFolder);
    engine::Log::SetConsoleEnabled(true);
    // A refusal is handled first, because the remaining fields of the outcome are read only for a
    // recording that was played.
    if (!outcome.Refusal.empty()) {
        err << "replay: " << file << " is refused: " << outcome.Refusal << '\n';
        return Refused;
    }
    if (outcome.FirstDifferingStep) {
        out << "replay: " << file << " differs from step " << *outcome.FirstDifferingStep << " on: " << outcome.Difference
            << " (" << outcome.HashesChecked << " hashes agreed before)\n";
        return Differs;
    }
    out << "replay: " << file << " agrees: " << outcome.HashesChecked << " hashes and the end (step " << outcome.EndStep
        << ", hash " << StateHash::Hex(outcome.EndHash) << ")\n";
    return 0;
}

int ReplayCommand::RecordSimulation(const SimulationArguments& arguments, const std::string& file, std::ostream& out,
                                    std::ostream& err)
{
    if (!arguments.DataDir.empty()) {
        err << "sim: --record plays from a fresh progress, as its replay will; leave out --data-dir.\n";
        return SimulationCommand::BadArguments;
    }
    GameRecording header;
    std::string error;
    // Taken before the simulation starts, so content that cannot be digested ends the command
    // without playing.
    const std::optional<std::uint64_t> digest = ContentDigest::Of(arguments.ContentDir, error);
    if (!digest) {
        err << "sim: " << error << '\n';
        return SimulationCommand::BrokenContent;
    }
    header.Content = *digest;
    // The recorder takes over the header, and its Recording() is what gets written in the end.
    GameRecorder recorder(std::move(header));
    const int status = SimulationCommand::Run(arguments, out, err, &recorder);
    // A failed simulation passes its own status on and leaves `file` untouched.
    if (status != 0) {
        return status;
    }
    // A failed write shares its exit status with broken content; the text on `err` tells them
    // apart.
    if (const std::error_code written = engine::AtomicFile::Write(file, recorder.Recording().ToJson())) {
        err << "sim: the recording cannot be written to " << file << ": " << written.message() << '\n';
        return SimulationCommand::BrokenContent;
    }
    return 0;
}

} // namespace gridhold
