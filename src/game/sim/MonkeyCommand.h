#pragma once

#include <iosfwd>
#include <string>

namespace gridhold {

// The "monkey" subcommand's arguments as the command line gives them.
struct MonkeyArguments {
    std::string Level;
    std::string Mode = "Normal";
    std::string Difficulty = "Normal";
    std::string ContentDir = "data";
    // Numbers as typed, read by the command.
    std::string Minutes = "1";
    std::string Seed = "1";
    std::string Steps;
};

// The "monkey" subcommand: plays a level at random for a while (Monkey) and prints a summary on
// `out`. Returns the exit status: 0 when nothing broke; 3 for a broken invariant, with the seed
// and step on `err`; 2 for bad arguments; 1 when the level could not be played at all.
class MonkeyCommand {
public:
    static constexpr int BrokenInvariant = 3;
    static constexpr double LongestMinutes = 24.0 * 60.0;

    static int Run(const MonkeyArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace gridhold
