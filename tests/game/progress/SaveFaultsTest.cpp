#include "TemporaryDataFolder.h"

#include "content/levels/LevelSettings.h"
#include "game/progress/PlayerProgress.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The save file's workings do not depend on the configured campaigns.
const LevelSettings NoCampaigns;

enum class Step { Read, Write, Rename };

// The device's file system, except that one chosen call of one operation fails.
class FailingFileSystem final : public SaveFileSystem {
public:
    FailingFileSystem(Step step, int failingCall, std::errc error) : _step(step), _failingCall(failingCall), _error(error) {}

    bool Exists(const std::filesystem::path& path) const override { return Native().Exists(path); }
    std::error_code ReadAll(const std::filesystem::path& path, std::string& text) const override
    {
        return Fails(Step::Read) ? std::make_error_code(_error) : Native().ReadAll(path, text);
    }
    std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text) override
    {
        return Fails(Step::Write) ? std::make_error_code(_error) : Native().WriteDurably(path, text);
    }
    std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return Fails(Step::Rename) ? std::make_error_code(_error) : Native().RenameDurably(from, to);
    }

private:
    bool Fails(Step step) const { return step == _step && ++_calls[static_cast<int>(step)] == _failingCall; }

    Step _step;
    int _failingCall;
    std::errc _error;
    mutable int _calls[3] = {};
};

std::unique_ptr<PlayerProgress> ProgressNumbered(int number)
{
    auto progress = std::make_unique<PlayerProgress>("Slot_1", NoCampaigns);
    progress->SetInt("Number", number);
    return progress;
}

int LoadedNumber(const std::filesystem::path& file)
{
    return PlayerProgress::Load(NoCampaigns, file)->GetInt("Number", -1);
}

bool LoggedSaveError(const LogCapture& log)
{
    for (const auto& entry : log.Entries()) {
        if (entry.Level == LogLevel::Error && entry.Message.starts_with("Error during file save operation.")) {
            return true;
        }
    }
    return false;
}

class SaveFaults : public ::testing::Test {
protected:
    test::TemporaryDataFolder folder;
};

} // namespace

// Every step of a save that can fail, failing in turn: the save reports the error, the previous
// state still loads, the progress in memory is untouched and the next save works.
TEST_F(SaveFaults, AFailedStepNeverLosesTheLastValidSave)
{
    struct Case {
        const char* Name;
        Step FailingStep;
        int FailingCall;
        std::errc Error;
    };
    const Case cases[] {
        {"disk full while writing the temporary file", Step::Write, 1, std::errc::no_space_on_device},
        {"permission denied on the temporary file", Step::Write, 1, std::errc::permission_denied},
        {"main cannot become the backup", Step::Rename, 1, std::errc::permission_denied},
        {"temporary file cannot become the main", Step::Rename, 2, std::errc::io_error},
    };
    for (const Case& fault : cases) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
        ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));
        const auto next = ProgressNumbered(3);
        FailingFileSystem files(fault.FailingStep, fault.FailingCall, fault.Error);
        LogCapture log;

        EXPECT_FALSE(PlayerProgress::SaveAtomic(next.get(), folder.Main(), files)) << fault.Name;

        EXPECT_TRUE(LoggedSaveError(log)) << fault.Name;
        EXPECT_EQ(LoadedNumber(folder.Main()), 2) << fault.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Main save loaded.")) << fault.Name;
        EXPECT_EQ(next->GetInt("Number", -1), 3) << fault.Name;
        EXPECT_TRUE(PlayerProgress::SaveAtomic(next.get(), folder.Main())) << fault.Name;
        EXPECT_EQ(LoadedNumber(folder.Main()), 3) << fault.Name;
    }
}

// A crash before the first publish can leave the temporary file as the only valid copy; the next
// save must not destroy it by writing its own temporary file first.
TEST_F(SaveFaults, ALeftoverTemporaryFileThatIsTheOnlyCopySurvivesAFailedSave)
{
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    std::filesystem::rename(folder.Main(), folder.Temporary());
    FailingFileSystem files(Step::Write, 1, std::errc::no_space_on_device);
    LogCapture log;

    EXPECT_FALSE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main(), files));

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Only the temp progress is valid. Moving it to the main file before saving."));
    EXPECT_EQ(LoadedNumber(folder.Main()), 1);
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));
    EXPECT_EQ(LoadedNumber(folder.Main()), 2);
}

TEST_F(SaveFaults, AnUnreadableMainFileFallsBackToTheBackup)
{
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));
    const std::string tag = "Loading main progress at start";
    const struct {
        std::errc Error;
        std::string Message;
    } cases[] {
        {std::errc::permission_denied, "Progress file reading UnauthorizedAccess error. Reading tag = " + tag},
        {std::errc::io_error, "Progress file reading IO error. Reading tag = " + tag},
    };
    for (const auto& fault : cases) {
        FailingFileSystem files(Step::Read, 1, fault.Error);
        LogCapture log;

        EXPECT_EQ(PlayerProgress::Load(NoCampaigns, folder.Main(), files)->GetInt("Number", -1), 1);

        EXPECT_EQ(log.Entries().at(0).Level, LogLevel::Error);
        EXPECT_TRUE(log.Entries().at(0).Message.starts_with(fault.Message)) << log.Entries().at(0).Message;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Backup save loaded."));
    }
}

TEST_F(SaveFaults, AFullDiskKeepsTheMainFile)
{
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    // Every write through the temporary file's name lands on a device that is always full.
    std::filesystem::create_symlink("/dev/full", folder.Temporary());
    LogCapture log;

    EXPECT_FALSE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));

    EXPECT_TRUE(LoggedSaveError(log));
    EXPECT_EQ(LoadedNumber(folder.Main()), 1);
}

// A win saved while a folder stands where the main file should be reaches only the temporary
// file: the save says it failed, and the next start loads that newer state, not the backup.
TEST_F(SaveFaults, AMainFileThatIsAFolderLeavesTheGameRunningAndTheNewestStateLoading)
{
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));
    std::filesystem::remove(folder.Main());
    std::filesystem::create_directories(folder.Main() / "inside");
    LogCapture log;

    const auto progress = PlayerProgress::Load(NoCampaigns, folder.Main());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Backup save loaded."));
    EXPECT_EQ(progress->GetInt("Number", -1), 1);
    progress->SetInt("Number", 3);
    EXPECT_FALSE(progress->Sync());

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Main progress is invalid. Saving temp progress to main file."));
    EXPECT_TRUE(LoggedSaveError(log));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Main()));
    EXPECT_EQ(progress->GetInt("Number", -1), 3);
    log.Clear();
    EXPECT_EQ(LoadedNumber(folder.Main()), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Temporary save loaded."));
}

// Either rename of a save's publish failing leaves its state in the temporary file only; that
// state, newer than the main file and the backup, is the one the next start loads, and the next
// save publishes it.
TEST_F(SaveFaults, ASaveThatOnlyReachedTheTemporaryFileWinsOverOlderCopies)
{
    for (const int failingRename : {1, 2}) {
        SCOPED_TRACE(failingRename);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        const auto progress = PlayerProgress::Load(NoCampaigns, folder.Main());
        for (const int number : {1, 2}) {
            progress->SetInt("Number", number);
            ASSERT_TRUE(progress->Sync());
        }
        progress->SetInt("Number", 3);
        FailingFileSystem files(Step::Rename, failingRename, std::errc::io_error);
        EXPECT_FALSE(PlayerProgress::SaveAtomic(progress.get(), folder.Main(), files));

        LogCapture log;
        EXPECT_EQ(LoadedNumber(folder.Main()), 3);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Temporary save loaded."));
        progress->SetInt("Number", 4);
        ASSERT_TRUE(progress->Sync());
        EXPECT_EQ(LoadedNumber(folder.Main()), 4);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Main save loaded."));
        EXPECT_FALSE(std::filesystem::exists(folder.Temporary()));
    }
}
