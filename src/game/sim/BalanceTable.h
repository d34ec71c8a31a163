#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

namespace gridhold {

struct SimulationOptions;
struct SimulationOutcome;

// The rows `gridhold balance` prints, one per run in the order of the runs: what was played and
// how it ended, or why it could not start.
class BalanceTable {
public:
    static constexpr std::array<const char*, 10> Columns {"level", "mode",  "difficulty", "bot",       "result",
                                                          "lives", "stars", "wallMs",     "stateHash", "error"};
    using Row = std::array<std::string, Columns.size()>;

    BalanceTable(const std::vector<SimulationOptions>& runs, const std::vector<SimulationOutcome>& outcomes);

    const std::vector<Row>& Rows() const { return _rows; }
    // Runs that could not start.
    int Failures() const { return _failures; }

    // The header and the rows, in columns padded to their widest cell.
    void WriteAligned(std::ostream& out) const;
    // The header and the rows as comma-separated values, quoted where a cell needs it.
    std::string ToCsv() const;

private:
    std::vector<Row> _rows;
    int _failures = 0;
};

} // namespace gridhold
