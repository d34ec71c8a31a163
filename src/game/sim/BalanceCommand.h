#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gridhold {

// The "balance" subcommand's arguments as the command line gives them.
struct BalanceArguments {
    // Runs played at once, as typed; one per processor core when empty.
    std::string Jobs;
    std::string ContentDir = "data";
    // Where the rows go as CSV; the aligned table on stdout when empty.
    std::string CsvFile;
    // Only these levels; every campaign level when empty.
    std::vector<std::string> Levels;
};

// The "balance" subcommand: plays every campaign level in every mode and difficulty with each bot,
// as `gridhold sim` would with its defaults, on several threads, and prints one row per run and
// a last line with the number of runs and the total wall time. Returns the exit status: 0 when
// every run finished, whatever its result; 1 when a run could not start (its reason in its row),
// the content cannot be loaded or the CSV file cannot be written; 2 for bad arguments.
class BalanceCommand {
public:
    static constexpr int BadArguments = 2;
    static constexpr int RunsFailed = 1;

    static int Run(const BalanceArguments& arguments, std::ostream& out, std::ostream& err);
};

} // namespace gridhold
