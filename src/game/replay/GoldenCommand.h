#pragma once

#include <iosfwd>
#include <string>

namespace gridhold {

// The "golden" subcommand's arguments as the command line gives them.
struct GoldenArguments {
    // Exactly one of the two: where to write the runs, or where the runs to compare with are.
    std::string RecordFolder;
    std::string CheckFolder;
    std::string ContentDir = "data";
    // Runs played at once, as typed; one per processor core when empty.
    std::string Jobs;
};

// The "golden" subcommand: plays the golden run of every campaign level in every mode, then
// records each as a file of the folder (replacing it, and removing the golden runs of levels the
// content no longer has) or compares each with its file and prints every run that differs, with
// its first difference. Returns the exit status: 0 when recorded or when every run agrees; 1 when
// a run differs, is missing or could not be played, or a file cannot be written; 2 for bad
// arguments.
class GoldenCommand {
public:
    static constexpr int BadArguments = 2;
    static constexpr int Failed = 1;

    static int Run(const GoldenArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace gridhold
