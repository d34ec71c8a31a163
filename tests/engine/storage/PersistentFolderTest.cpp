/*
 * Checks how the data folder is chosen and then created. Locate works out a path from the override
 * variable, the platform's folder, XDG_DATA_HOME and HOME, in that order; Prepare creates the
 * folder and returns its path, or logs an error and returns an empty one. The tests change the
 * environment of the whole process through ScopedVariable, which puts it back at the end of its
 * scope, and read messages through LogCapture.
 */
#include "engine/core/Log.h"
#include "engine/storage/PersistentFolder.h"

#include "engine/storage/ScopedVariable.h"
#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace gridhold::engine;
using gridhold::engine::testing::ScopedVariable;
using gridhold::engine::testing::ScratchFolder;

TEST(PersistentFolderTest, FirstAvailableSourceWins)
{
    struct Case {
        const char* name;
        bool withOverride;
        bool withPlatformDefault;
        std::optional<std::string> dataHome;
        std::string expected;
    };
    const ScratchFolder scratch;
    const std::string root = scratch.Path().string();
    // XDG_DATA_HOME and HOME get a subfolder appended, so root/xdg becomes root/xdg/gridhold,
    // while the override and the platform folder are taken as they are. A relative XDG_DATA_HOME
    // counts as unset, which leaves HOME.
    const std::vector<Case> cases {
        {"override beats everything", true, true, root + "/xdg", "override/nested"},
        {"platform default", false, true, root + "/xdg", "platform"},
        {"data home", false, false, root + "/xdg", "xdg/gridhold"},
        {"relative data home is skipped", false, false, "relative/xdg", "home/.local/share/gridhold"},
        {"home", false, false, std::nullopt, "home/.local/share/gridhold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedVariable dataDir(PersistentFolder::OverrideVariable,
                               c.withOverride ? std::optional(root + "/override/nested") : std::nullopt);
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedVariable home("HOME", root + "/home");
        const std::filesystem::path platform = c.withPlatformDefault ? scratch / "platform" : std::filesystem::path();

        const std::filesystem::path located = PersistentFolder::Locate(platform);
        EXPECT_EQ(located, scratch / c.expected);
        EXPECT_FALSE(std::filesystem::exists(located)) << "locating creates nothing";
        EXPECT_EQ(PersistentFolder::Prepare(located), located);
        EXPECT_TRUE(std::filesystem::is_directory(located));
        // The last two cases end at the same home/.local/share/gridhold, so a folder left behind
        // would break the check that locating creates nothing.
        std::filesystem::remove_all(located);
    }
}

TEST(PersistentFolderTest, WithNoSourceTheErrorIsLoggedAndThePathIsEmpty)
{
    ScopedVariable noOverride(PersistentFolder::OverrideVariable, std::nullopt);
    ScopedVariable noDataHome("XDG_DATA_HOME", std::nullopt);
    ScopedVariable noHome("HOME", std::nullopt);
    LogCapture log;
    EXPECT_TRUE(PersistentFolder::Locate().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No data folder: neither GRIDHOLD_DATA_DIR nor HOME is set."));
}

TEST(PersistentFolderTest, AFolderThatCannotBeCreatedIsLoggedAndGivesAnEmptyPath)
{
    const ScratchFolder scratch;
    ScratchFolder::WriteText(scratch / "occupied", "a file where the folder should go");
    LogCapture log;
    for (const std::filesystem::path& folder : {scratch / "occupied", scratch / "occupied" / "below"}) {
        // Emptied in each round, so that the count of one entry stands for this folder alone.
        log.Clear();
        EXPECT_TRUE(PersistentFolder::Prepare(folder).empty()) << folder;
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
        EXPECT_NE(log.Entries()[0].Message.find("Could not create the data folder " + folder.string()), std::string::npos);
    }

    // Folders that exist but take no file, and names the system keeps for itself.
    for (const char* folder : {"/proc", "/proc/gridhold", "/dev/null"}) {
        log.Clear();
        std::string reason;
        // These paths fail for root too, whom permission bits would not stop.
        EXPECT_TRUE(PersistentFolder::Prepare(folder, &reason).empty()) << folder;
        EXPECT_FALSE(reason.empty()) << folder;
        EXPECT_EQ(log.Entries().size(), 1u) << folder;
    }
    std::string reason;
    // /proc exists and is a folder, so Prepare cannot accept a folder just because it is there.
    EXPECT_TRUE(PersistentFolder::Prepare("/proc", &reason).empty());
    EXPECT_NE(reason.find("it takes no new file"), std::string::npos) << reason;

    log.Clear();
    // An empty path is what Locate returns after logging its own error, so handing it on to
    // Prepare adds no second entry.
    EXPECT_TRUE(PersistentFolder::Prepare({}).empty());
    EXPECT_TRUE(log.Entries().empty()) << "no folder asked for is no failure to report";
}
