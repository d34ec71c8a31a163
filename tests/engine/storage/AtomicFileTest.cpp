/*
 * Checks on real files that a write replaces its target as a whole or leaves it as it was. Each
 * test works in a scratch folder and asks TemporaryPath where the new content is staged, so it can
 * put an obstacle there beforehand or look for leftovers afterwards. Write and Read return a
 * result that is true on an error, hence ASSERT_FALSE for success.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace gridhold::engine;
using gridhold::engine::testing::ScratchFolder;

TEST(AtomicFile, WriteReplacesTheContentAndLeavesNoTemporary)
{
    ScratchFolder scratch;
    // The folder does not exist yet, so the first write has to create it; the second then meets an
    // existing file.
    const auto file = scratch / "missing-folder/file.json";
    ASSERT_FALSE(AtomicFile::Write(file, "first"));
    ASSERT_FALSE(AtomicFile::Write(file, "second"));

    std::string text;
    ASSERT_FALSE(AtomicFile::Read(file, text));
    EXPECT_EQ(text, "second");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(file)));
    EXPECT_EQ(AtomicFile::TemporaryPath(file), scratch / "missing-folder/file.json.tmp");
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile)
{
    struct Case {
        const char* name;
        // Makes the write fail; returns whether something of the test's own stays at the temporary path.
        std::function<bool(const std::filesystem::path& temporary)> sabotage;
    };
    const std::vector<Case> cases {
        {"temporary cannot be opened",
         [](const std::filesystem::path& temporary) { return std::filesystem::create_directory(temporary); }},
        {"device full while writing",
         [](const std::filesystem::path& temporary) {
             // /dev/full can be opened but refuses the data with "no space left", so this case
             // fails later than the directory case.
             std::filesystem::create_symlink("/dev/full", temporary);
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const auto file = scratch / "preferences.json";
        ScratchFolder::WriteText(file, "old");
        const auto temporary = AtomicFile::TemporaryPath(file);
        const bool keepsTemporary = c.sabotage(temporary);

        EXPECT_TRUE(AtomicFile::Write(file, std::string(64 * 1024, 'x')));
        EXPECT_EQ(ScratchFolder::ReadText(file), "old");
        // symlink_status looks at the link itself, not at the device behind it, so a leftover link
        // is noticed.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(temporary)), keepsTemporary);
    }
}

TEST(AtomicFile, ReadingAMissingFileReportsIt)
{
    ScratchFolder scratch;
    std::string text = "stale";
    EXPECT_EQ(AtomicFile::Read(scratch / "nothing", text), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(text.empty());
}
