#pragma once

#include <iosfwd>
#include <string>

namespace gridhold {

class SimulationObserver;

// The "sim" subcommand's arguments as the command line gives them.
struct SimulationArguments {
    std::string Level;
    std::string Mode = "Normal";
    std::string Difficulty = "Normal";
    std::string CampaignMode = "Normal";
    std::string Bot = "none";
    // Numbers as typed, read by the command; empty for the simulation's defaults.
    std::string Seed;
    std::string MaxSeconds;
    // Print the full state hash every that many fixed steps.
    std::string HashEvery;
    std::string DataDir;
    std::string ContentDir = "data";
    // The interface's language; the content's first when empty.
    std::string Language;
    bool Events = false;
};

// The "sim" subcommand: plays a level headless and prints its result as the last line of `out`
// (event lines and step hash lines before it with Events and HashEvery). Returns the exit status: 0 whenever the run completed,
// whatever its result; 2 for bad arguments; 1 for an unknown level, broken content or an unusable
// data folder, with the reason on `err`.
class SimulationCommand {
public:
    static constexpr int BadArguments = 2;
    static constexpr int BrokenContent = 1;
    // One fixed step at least, and few enough steps that the count cannot overflow.
    static constexpr double ShortestRunSeconds = 0.02;
    static constexpr double LongestRunSeconds = 1e6;

    // An observer, when given, watches or drives the run (a recorder).
    static int Run(const SimulationArguments& arguments, std::ostream& out, std::ostream& err,
                   SimulationObserver* observer = nullptr);
};

} // namespace gridhold
