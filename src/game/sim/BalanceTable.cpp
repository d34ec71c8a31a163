/*
 * Turns each run and its outcome into a row of strings in the constructor, then writes the stored
 * rows as padded text or as CSV. Each writer takes a function that yields a cell, so the header
 * and the rows go through the same code. Runs and outcomes are paired by index, so both lists must
 * have the same order and length.
 */
#include "game/sim/BalanceTable.h"

#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace gridhold {
namespace {

// Content problems come one per indented line after a colon; a row keeps them on one.
std::string OnOneLine(const std::string& text)
{
    std::string line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n') {
            line += text[at];
            continue;
        }
        // "bad:\n  a\n  b" becomes "bad: a; b": a break after a colon turns into a space, another
        // one into a semicolon and a space.
        line += !line.empty() && line.back() == ':' ? " " : "; ";
        // Stops on the last blank of the indent; the outer loop's own step then moves to the text.
        while (at + 1 < text.size() && text[at + 1] == ' ') {
            ++at;
        }
    }
    return line;
}

// Quotes a cell that holds a comma or a quote and doubles the quotes inside, so a,"b" becomes
// "a,""b""". A newline is not tested for; error texts have lost theirs in OnOneLine.
std::string CsvCell(const std::string& cell)
{
    if (cell.find_first_of(",\"") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (const char character : cell) {
        quoted += character == '"' ? "\"\"" : std::string(1, character);
    }
    return quoted + '"';
}

// Cells are tied to Columns by position alone, so a new column needs a cell at the same place in
// both returns. Without a result the number cells stay empty, which keeps them apart from a real
// 0.
BalanceTable::Row RowOf(const SimulationOptions& run, const SimulationOutcome& outcome)
{
    std::string mode(EnumName(run.Mode));
    std::string difficulty(EnumName(run.Difficulty));
    if (!outcome.Result) {
        return {run.LevelId, mode, difficulty, run.Bot, "Error", "", "", "", "", OnOneLine(outcome.Error)};
    }
    const SimulationResult& result = *outcome.Result;
    return {run.LevelId,
            mode,
            difficulty,
            run.Bot,
            result.Result,
            std::to_string(result.Lives),
            std::to_string(result.Stars),
            fmt::format("{:.1f}", result.WallMs),
            result.StateHash,
            ""};
}

} // namespace

BalanceTable::BalanceTable(const std::vector<SimulationOptions>& runs, const std::vector<SimulationOutcome>& outcomes)
{
    _rows.reserve(runs.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        _rows.push_back(RowOf(runs[run], outcomes[run]));
        // Only a missing result counts as a failure, whatever a present one says.
        _failures += outcomes[run].Result ? 0 : 1;
    }
}

void BalanceTable::WriteAligned(std::ostream& out) const
{
    std::array<std::size_t, Columns.size()> widths {};
    for (std::size_t column = 0; column < Columns.size(); ++column) {
        widths[column] = std::string_view(Columns[column]).size();
        for (const Row& row : _rows) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    auto writeLine = [&out, &widths](auto cellAt) {
        std::string line;
        for (std::size_t column = 0; column < Columns.size(); ++column) {
            line += column == 0 ? "" : "  ";
            // The inner braces take the width: "abc" in a column 5 wide gets two blanks after it.
            line += fmt::format("{:<{}}", cellAt(column), widths[column]);
        }
        // The error column is last and mostly empty: no trailing blanks.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    writeLine([](std::size_t column) { return std::string_view(Columns[column]); });
    for (const Row& row : _rows) {
        writeLine([&row](std::size_t column) { return std::string_view(row[column]); });
    }
}

std::string BalanceTable::ToCsv() const
{
    std::string csv;
    auto addLine = [&csv](auto cellAt) {
        for (std::size_t column = 0; column < Columns.size(); ++column) {
            csv += column == 0 ? "" : ",";
            csv += CsvCell(cellAt(column));
        }
        csv += '\n';
    };
    addLine([](std::size_t column) { return std::string(Columns[column]); });
    for (const Row& row : _rows) {
        addLine([&row](std::size_t column) { return row[column]; });
    }
    return csv;
}

} // namespace gridhold
