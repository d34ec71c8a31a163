#pragma once

#include <iosfwd>
#include <string>

namespace gridhold {

struct SimulationArguments;

// The "replay" subcommand, and the recording of a "sim" run (`sim --record FILE`).
class ReplayCommand {
public:
    static constexpr int Differs = 1;
    static constexpr int Refused = 2;

    // Plays the recording in `file` headless on the content in `contentFolder` and prints whether
    // it agrees. Returns 0 when every hash agrees, Differs with the first differing step, and
    // Refused for a file that cannot be read, is not a recording of this format or comes from
    // other content, each with the reason on `err`.
    static int Run(const std::string& file, const std::string& contentFolder, std::ostream& out, std::ostream& err);

    // Runs `sim` as SimulationCommand does and records the game into `file` (replaced whole).
    // The run starts from a fresh progress, as a replay does, so a data folder is refused.
    static int RecordSimulation(const SimulationArguments& arguments, const std::string& file, std::ostream& out,
                                std::ostream& err);
};

} // namespace gridhold
