/*
 * These tests run the screenshot command in the test process, with arguments as the text a user
 * would type, and check its status, its two output streams and the picture file. The fixture holds
 * a set of arguments that works; each test changes what it needs before running the command.
 * Failures are told apart by status: unusable arguments, broken content, an unusable data folder,
 * a failed write and a blank picture each have their own.
 */
#include "frontend/WindowArguments.h"
#include "frontend/WindowCommand.h"

#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace gridhold::frontend {
namespace {

class WindowCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        arguments.Level = "Level_01_Alliance";
        arguments.ContentDir = GRIDHOLD_DATA_SOURCE_DIR;
        arguments.Size = "320x180";
        arguments.Seconds = "1";
        arguments.Out = (folder / "shot.png").string();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Shot() { return WindowCommand::Shot(arguments, out, err); }

    // The process id in the name keeps test processes that run at the same time from removing each
    // other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-shot-" + std::to_string(::getpid()));
    WindowArguments arguments;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(WindowCommandTest, AShotWritesThePictureOfTheLevelAtTheAskedSize)
{
    // The picture must hold at least 64 different colours, so an evenly filled one would not pass.
    arguments.MinColours = "64";
    ASSERT_EQ(Shot(), 0) << err.str();
    // On success the standard output is the picture's path and a line end, nothing else, so a
    // script can use it directly.
    EXPECT_EQ(out.str(), arguments.Out + "\n");
    // The file is loaded again with SDL_image, so the size is checked on what was written and not
    // on what was asked for.
    SDL_Surface* picture = IMG_Load(arguments.Out.c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 320);
    EXPECT_EQ(picture->h, 180);
    SDL_FreeSurface(picture);
}

TEST_F(WindowCommandTest, ArgumentsItCannotUseAreRefusedWithTheReason)
{
    // One way to make the working arguments unusable: Spoil changes a single field, and Status is
    // what the command must then return.
    struct Case {
        const char* Field;
        std::function<void(WindowArguments&)> Spoil;
        int Status;
    };
    // Some values parse as numbers and must still be refused: "1e300" is out of range and "nan" is
    // no duration. "99999999999x100" does not fit a 32-bit width. For the data folder, /dev/null
    // is not a folder at all, while /proc is one that takes no new files.
    const Case cases[] {
        {"size", [](WindowArguments& a) { a.Size = "wide"; }, WindowCommand::BadArguments},
        {"mode", [](WindowArguments& a) { a.Mode = "Epic"; }, WindowCommand::BadArguments},
        {"difficulty", [](WindowArguments& a) { a.Difficulty = "Brutal"; }, WindowCommand::BadArguments},
        {"size overflow", [](WindowArguments& a) { a.Size = "99999999999x100"; }, WindowCommand::BadArguments},
        {"size trailing", [](WindowArguments& a) { a.Size = "320x180x2"; }, WindowCommand::BadArguments},
        {"seconds", [](WindowArguments& a) { a.Seconds = "-1"; }, WindowCommand::BadArguments},
        {"seconds huge", [](WindowArguments& a) { a.Seconds = "1e300"; }, WindowCommand::BadArguments},
        {"seconds nan", [](WindowArguments& a) { a.Seconds = "nan"; }, WindowCommand::BadArguments},
        {"seconds missing", [](WindowArguments& a) { a.Seconds.clear(); }, WindowCommand::BadArguments},
        {"seed", [](WindowArguments& a) { a.Seed = "-1"; }, WindowCommand::BadArguments},
        {"min colours", [](WindowArguments& a) { a.MinColours = "-5"; }, WindowCommand::BadArguments},
        {"level", [](WindowArguments& a) { a.Level = "Level_99_Nowhere"; }, WindowCommand::BrokenContent},
        {"content", [](WindowArguments& a) { a.ContentDir = "/nonexistent"; }, WindowCommand::BrokenContent},
        {"out", [](WindowArguments& a) { a.Out = "/nonexistent/folder/shot.png"; }, WindowCommand::WriteFailed},
        {"data dir", [](WindowArguments& a) { a.DataDir = "/dev/null"; }, WindowCommand::UnusableDataFolder},
        {"data dir under a file", [](WindowArguments& a) { a.DataDir = "/dev/null/gridhold"; }, WindowCommand::UnusableDataFolder},
        {"data dir that takes no file", [](WindowArguments& a) { a.DataDir = "/proc"; }, WindowCommand::UnusableDataFolder},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Field);
        // A fresh copy for each case, so that one spoiled field does not carry over and hide the
        // next.
        WindowArguments spoiled = arguments;
        testCase.Spoil(spoiled);
        std::ostringstream silent;
        std::ostringstream reason;
        EXPECT_EQ(WindowCommand::Shot(spoiled, silent, reason), testCase.Status);
        // A status alone is not enough; the error stream must say something about the reason too.
        EXPECT_FALSE(reason.str().empty());
    }
}

TEST_F(WindowCommandTest, APictureWithFewerColoursThanAskedCountsAsBlank)
{
    // 1 << 24 is 16,777,216, while 320 x 180 pixels can show at most 57,600 colours, so the
    // picture falls short whatever the level looks like.
    arguments.MinColours = std::to_string(1 << 24);
    EXPECT_EQ(Shot(), WindowCommand::BlankPicture);
    EXPECT_NE(err.str().find("blank"), std::string::npos);
}

} // namespace
} // namespace gridhold::frontend
