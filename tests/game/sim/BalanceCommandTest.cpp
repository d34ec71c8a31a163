/*
 * Runs the balance command in-process on one shipped level and checks its exit status, its two
 * output streams and the CSV file it can write. Each test starts from a valid set of arguments,
 * changes what it is about and passes it through Balance, which collects everything printed.
 * Covered are refused arguments, a written file, a file that cannot be written and runs that
 * cannot start.
 */
#include "game/sim/BalanceCommand.h"

#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gridhold {
namespace {

using engine::testing::ScratchFolder;

struct Printed {
    int Status = 0;
    std::string Out;
    std::string Err;
};

// String streams take the place of standard output and standard error, so rows, summary and
// messages can be told apart.
Printed Balance(BalanceArguments arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = BalanceCommand::Run(arguments, out, err);
    return {status, out.str(), err.str()};
}

BalanceArguments FirstLevel()
{
    BalanceArguments arguments;
    // The number of jobs is text because the command parses it itself; the first test depends on
    // that to pass in malformed numbers.
    arguments.Jobs = "2";
    arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
    arguments.Levels = {"Level_01_Alliance"};
    return arguments;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final newline yields no extra empty line, so the size of the result is the exact number of
    // printed lines.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(BalanceCommandTest, BadArgumentsAreRefusedBeforeAnythingIsPlayed)
{
    // The first four cases spoil only the job count: zero, negative, too large for a 32-bit
    // integer and not whole. The fifth has a good count and a level that does not exist.
    for (const auto& [jobs, level] : {std::pair {"0", "Level_01_Alliance"}, {"-3", "Level_01_Alliance"},
                                      {"99999999999", "Level_01_Alliance"}, {"1.5", "Level_01_Alliance"},
                                      {"2", "Level_99"}}) {
        BalanceArguments arguments = FirstLevel();
        arguments.Jobs = jobs;
        arguments.Levels = {level};
        const Printed printed = Balance(arguments);
        EXPECT_EQ(printed.Status, BalanceCommand::BadArguments) << jobs << ' ' << level;
        // Empty output means that neither a row nor a summary was printed, while the reason went
        // to the error stream.
        EXPECT_EQ(printed.Out, "");
        EXPECT_NE(printed.Err, "");
    }
}

TEST(BalanceCommandTest, CsvHasAHeaderAndOneRowPerRunAndStdoutOnlyTheSummary)
{
    const ScratchFolder folder;
    BalanceArguments arguments = FirstLevel();
    arguments.CsvFile = (folder / "balance.csv").string();

    const Printed printed = Balance(arguments);

    EXPECT_EQ(printed.Status, 0) << printed.Err;
    const std::vector<std::string> lines = LinesOf(ScratchFolder::ReadText(folder / "balance.csv"));
    // One header and the 24 runs played for this single level.
    ASSERT_EQ(lines.size(), 1u + 24u);
    EXPECT_EQ(lines[0], "level,mode,difficulty,bot,result,lives,stars,wallMs,stateHash,error");
    // Only the start of the row is compared. The wall time that follows differs from one run to
    // the next.
    EXPECT_EQ(lines[1].rfind("Level_01_Alliance,Normal,Easy,none,Defeat,0,0,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Level_01_Alliance,Normal,Easy,greedy,Victory,20,3,", 0), 0u) << lines[2];
    const std::vector<std::string> out = LinesOf(printed.Out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rfind("24 runs in ", 0), 0u) << out[0];
}

TEST(BalanceCommandTest, AnUnwritableCsvFilePrintsTheRowsInstead)
{
    const ScratchFolder folder;
    // A plain file stands where the path below needs a folder, so opening the CSV file must fail.
    ScratchFolder::WriteText(folder / "file", "not a folder");
    BalanceArguments arguments = FirstLevel();
    arguments.CsvFile = (folder / "file" / "balance.csv").string();

    const Printed printed = Balance(arguments);

    EXPECT_EQ(printed.Status, BalanceCommand::RunsFailed);
    EXPECT_NE(printed.Err.find("cannot be written"), std::string::npos) << printed.Err;
    // The rows are not lost: standard output now has the header, 24 rows and the summary, 26
    // lines, although the status reports a failure.
    EXPECT_EQ(LinesOf(printed.Out).size(), 1u + 24u + 1u);
}

TEST(BalanceCommandTest, ARunThatCannotStartHasItsReasonInItsRowAndTheOthersStillPlay)
{
    const ScratchFolder folder;
    std::filesystem::copy(GRIDHOLD_DATA_SOURCE_DIR, folder.Path(), std::filesystem::copy_options::recursive);
    // Only the scene of the Iron mode is taken out of the copy, so the runs of the other modes can
    // still start.
    std::filesystem::remove(folder / "scenes/Level_01_Alliance_Iron.json");
    BalanceArguments arguments = FirstLevel();
    arguments.ContentDir = folder.Path().string();

    const Printed printed = Balance(arguments);

    EXPECT_EQ(printed.Status, BalanceCommand::RunsFailed);
    const std::vector<std::string> lines = LinesOf(printed.Out);
    ASSERT_EQ(lines.size(), 1u + 24u + 1u);
    // Row 0 is the header and the last line the summary, so the loop covers just the runs. The
    // spaces around " Iron " pick out the mode column and keep the scene name
    // "Level_01_Alliance_Iron" in an error text from matching.
    for (std::size_t line = 1; line <= 24; ++line) {
        const bool iron = lines[line].find(" Iron ") != std::string::npos;
        // Comparing the two conditions checks both directions: every Iron row must report an
        // error, and no other row may.
        EXPECT_EQ(iron, lines[line].find(" Error ") != std::string::npos) << lines[line];
        EXPECT_EQ(iron, lines[line].find("Level_01_Alliance_Iron") != std::string::npos) << lines[line];
    }
    // Iron accounts for 8 of the 24 runs.
    EXPECT_NE(lines.back().find("; 8 could not start"), std::string::npos) << lines.back();
}

} // namespace
} // namespace gridhold
