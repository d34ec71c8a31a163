#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace gridhold {

// The "sim" subcommand's arguments as the command line gives them.
struct SimulationArguments {
    std::string Level;
    std::string Mode = "Normal";
    std::string Difficulty = "Normal";
    std::string CampaignMode = "Normal";
    std::string Bot = "none";
    std::uint64_t Seed = 1;
    std::string DataDir;
    std::string ContentDir = "data";
    double MaxSeconds = 3600.0;
    bool Events = false;
};

// The "sim" subcommand: plays a level headless and prints its result as the last line of `out`
// (event lines before it with Events). Returns the exit status: 0 whenever the run completed,
// whatever its result; 2 for bad arguments; 1 for an unknown level or broken content, with the
// reason on `err`.
class SimulationCommand {
public:
    static constexpr int BadArguments = 2;
    static constexpr int BrokenContent = 1;

    static int Run(const SimulationArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace gridhold
