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

namespace {

class PersistentFolderTest : public ::testing::Test {
protected:
    ~PersistentFolderTest() override { PersistentFolder::SetPlatformDefault({}); }

    ScratchFolder scratch;
};

} // namespace

TEST_F(PersistentFolderTest, FirstAvailableSourceWinsAndTheFolderIsCreated)
{
    struct Case {
        const char* name;
        bool withOverride;
        bool withPlatformDefault;
        std::optional<std::string> dataHome;
        std::string expected;
    };
    const std::string root = scratch.Path().string();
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
        PersistentFolder::SetPlatformDefault(c.withPlatformDefault ? scratch / "platform" : std::filesystem::path());

        EXPECT_EQ(PersistentFolder::Get(), scratch / c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(scratch / c.expected));
        EXPECT_EQ(PersistentFolder::File("save.dat"), scratch / c.expected / "save.dat");
    }
}

TEST_F(PersistentFolderTest, AFolderThatCannotBeCreatedIsLoggedAndGivesAnEmptyPath)
{
    ScratchFolder::WriteText(scratch / "occupied", "a file where the folder should go");
    LogCapture log;
    for (const std::string& folder : {(scratch / "occupied").string(), (scratch / "occupied" / "below").string()}) {
        ScopedVariable dataDir(PersistentFolder::OverrideVariable, folder);
        log.Clear();
        EXPECT_TRUE(PersistentFolder::File("save.dat").empty()) << folder;
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
        EXPECT_NE(log.Entries()[0].Message.find("Could not create the data folder " + folder), std::string::npos);
    }

    ScopedVariable noOverride(PersistentFolder::OverrideVariable, std::nullopt);
    ScopedVariable noDataHome("XDG_DATA_HOME", std::nullopt);
    ScopedVariable noHome("HOME", std::nullopt);
    log.Clear();
    EXPECT_TRUE(PersistentFolder::Get().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No data folder: neither GRIDHOLD_DATA_DIR nor HOME is set."));
}
