/*
 * Exercises the saving and loading of player progress against real files: a main file, the backup
 * made from it and the temporary file a save writes first. A test plants file text by hand or
 * saves progresses numbered 1, 2 or 3, then learns which copy was used from the number it reads
 * back and from the captured log. Where messages are checked, the capture stands before the call
 * that writes them. Their wording and level are therefore part of what these tests hold in place.
 */
#include "TemporaryDataFolder.h"

#include "content/levels/LevelSettings.h"
#include "game/progress/PlayerProgress.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The save file's workings do not depend on the configured campaigns.
const LevelSettings NoCampaigns;

// Binary mode returns the bytes exactly as stored, so a comparison also notices a changed line
// ending. A missing file gives the same empty text as an empty one.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the text is in the file before the caller goes on to load it.
void WriteText(const std::filesystem::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A progress whose one global counter tells the saved states apart.
std::unique_ptr<PlayerProgress> ProgressNumbered(int number)
{
    auto progress = std::make_unique<PlayerProgress>("Slot_1", NoCampaigns);
    progress->SetInt("Number", number);
    return progress;
}

// Reads exactly the given file, without the fallback to other copies that Load has. The result is
// -1 both for a file that does not validate and for one without the counter, so -1 is no use as a
// saved test number.
int NumberIn(const std::filesystem::path& path)
{
    std::unique_ptr<PlayerProgress> progress;
    return PlayerProgress::TryReadAndValidate(path, progress, "test") ? progress->GetInt("Number", -1) : -1;
}

// Compares only the beginning, which leaves room for further detail after the tag. Level and text
// must match on the same entry.
bool StartsWith(const LogCapture& log, LogLevel level, std::string_view prefix)
{
    for (const auto& entry : log.Entries()) {
        if (entry.Level == level && entry.Message.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// GoogleTest builds the fixture anew for each test, so every test starts with a folder that holds
// no save of another.
class SaveFile : public ::testing::Test {
protected:
    test::TemporaryDataFolder folder;
};

} // namespace

// An empty folder sends Load through all three copies before it creates a progress. That progress
// is saved at once: the main file exists afterwards and no temporary file is left.
TEST_F(SaveFile, FirstStartCreatesAndSavesSlotOne)
{
    LogCapture log;
    const auto progress = PlayerProgress::Load(NoCampaigns, folder.Main());

    EXPECT_EQ(progress->Id, "Slot_1");
    for (const char* tag : {"Loading main progress at start", "Loading backup progress at start", "Loading temp progress at start"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Progress file not found. Reading tag = ") + tag)) << tag;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No valid save found. Create new progress!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main progress doesn't exist. Saving temp progress to main file."));
    EXPECT_TRUE(std::filesystem::exists(folder.Main()));
    EXPECT_FALSE(std::filesystem::exists(folder.Temporary()));

    // Without the clearing, the second load would be judged on a log that still holds the messages
    // of the first.
    log.Clear();
    EXPECT_EQ(PlayerProgress::Load(NoCampaigns, folder.Main())->Id, "Slot_1");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main save loaded."));
}

TEST_F(SaveFile, BrokenMainFilesFallBackToTheBackup)
{
    struct Case {
        const char* Name;
        std::string Text;
        LogLevel Level;
        std::string Message;
    };
    const std::string document = R"({"Id":"Slot_1","IntPrefs":{"Number":5}})";
    const std::string tag = "Loading main progress at start";
    // Blank texts and texts that parse but hold no usable progress are warnings; texts the JSON
    // reading rejects, including a wrong type or a number out of range, are errors. The truncated
    // case drops the last 7 characters and so ends inside a key, after "Numb.
    const std::vector<Case> cases {
        {"empty", "", LogLevel::Warning, "Progress file is empty. Reading tag = " + tag},
        {"blank", " \n\t", LogLevel::Warning, "Progress file is empty. Reading tag = " + tag},
        {"empty object", "{}", LogLevel::Warning, "Progress ID is empty. Reading tag = " + tag},
        {"empty id", R"({"Id":""})", LogLevel::Warning, "Progress ID is empty. Reading tag = " + tag},
        {"null", "null", LogLevel::Warning, "Progress is null. Reading tag = " + tag},
        {"truncated", document.substr(0, document.size() - 7), LogLevel::Error, "Progress file reading JSON error. Reading tag = " + tag},
        {"garbage", "\x01\xff save", LogLevel::Error, "Progress file reading JSON error. Reading tag = " + tag},
        {"not an object", "[1,2]", LogLevel::Error, "Progress file reading JSON error. Reading tag = " + tag},
        {"wrong type", R"({"Id":7})", LogLevel::Error, "Progress file reading JSON error. Reading tag = " + tag},
        {"number beyond range", R"({"Id":"Slot_1","IntPrefs":{"Number":1e400}})", LogLevel::Error,
         "Progress file reading JSON error. Reading tag = " + tag},
    };
    for (const Case& broken : cases) {
        WriteText(folder.Main(), broken.Text);
        // The backup holds 4, the intact document 5, and the default is -1, so reading 4 proves
        // that the value came from the backup. Both files are rewritten for each case, which keeps
        // the cases independent.
        WriteText(folder.Backup(), R"({"Id":"Slot_1","IntPrefs":{"Number":4}})");
        LogCapture log;

        const auto progress = PlayerProgress::Load(NoCampaigns, folder.Main());

        EXPECT_EQ(progress->GetInt("Number", -1), 4) << broken.Name;
        EXPECT_TRUE(StartsWith(log, broken.Level, broken.Message)) << broken.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Backup save loaded.")) << broken.Name;
        // Loading repairs nothing by itself: the next save does.
        EXPECT_EQ(ReadText(folder.Main()), broken.Text) << broken.Name;
    }
}

// A file the game cannot load may be one a later version wrote or a hand edit broke: starting
// afresh must not destroy it.
TEST_F(SaveFile, StartingAfreshKeepsTheUnloadableFilesAside)
{
    // This is well-formed JSON that still does not load. With a backup that ends after its first
    // brace and no temporary file, there is no copy left to fall back to.
    const std::string newer = R"({"Id":"Slot_1","ResearchPoints":1,"SurvivalModeProgress":{"LevelConfigs":[{"State":7}]}})";
    WriteText(folder.Main(), newer);
    WriteText(folder.Backup(), "{");
    LogCapture log;

    const auto progress = PlayerProgress::Load(NoCampaigns, folder.Main());

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No valid save found. Create new progress!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unloadable progress " + folder.Main().string() + " was kept as " +
                                                    folder.Main().string() + ".corrupt."));
    EXPECT_EQ(ReadText(folder.Main().string() + ".corrupt"), newer);
    EXPECT_EQ(ReadText(folder.Backup().string() + ".corrupt"), "{");
    std::unique_ptr<PlayerProgress> fresh;
    EXPECT_TRUE(PlayerProgress::TryReadAndValidate(folder.Main(), fresh, "test"));
    // The unloadable backup no longer stands under its old name, and saving the fresh progress
    // found no valid main file to turn into a new backup.
    EXPECT_FALSE(std::filesystem::exists(folder.Backup()));

    // The fresh progress goes on as any other: two more saves leave the kept copies alone.
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));
    EXPECT_EQ(ReadText(folder.Main().string() + ".corrupt"), newer);
    // The first of the two saves turns the fresh progress into the backup; the second replaces it
    // with the progress numbered 1.
    EXPECT_EQ(NumberIn(folder.Backup()), 1);
}

// With the main file broken and the backup missing, the temporary file is the only source left,
// and 9 can come from nowhere else.
TEST_F(SaveFile, TemporaryFileIsTheLastResort)
{
    WriteText(folder.Main(), "{");
    WriteText(folder.Temporary(), R"({"Id":"Slot_1","IntPrefs":{"Number":9}})");
    LogCapture log;

    EXPECT_EQ(PlayerProgress::Load(NoCampaigns, folder.Main())->GetInt("Number", -1), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Progress file not found. Reading tag = Loading backup progress at start"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Temporary save loaded."));
}

// The first save finds no main file and so makes no backup. The second turns number 1 into the
// backup and publishes number 2, again leaving no temporary file behind.
TEST_F(SaveFile, EverySaveKeepsThePreviousValidMainAsBackup)
{
    LogCapture log;
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    EXPECT_FALSE(std::filesystem::exists(folder.Backup()));
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));

    EXPECT_EQ(NumberIn(folder.Main()), 2);
    EXPECT_EQ(NumberIn(folder.Backup()), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Temporary()));
    EXPECT_EQ(log.Count(LogLevel::Info, "Temp progress file validated successfully."), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Main progress is valid. Saving temp progress to main file. Old progress goes to backup."));
}

TEST_F(SaveFile, SavingOverACorruptMainKeepsTheBackup)
{
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(1).get(), folder.Main()));
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(2).get(), folder.Main()));
    // The two saves left 2 in the main file and 1 in the backup. The broken text planted here must
    // not take the place of that backup, the last good copy, when number 3 is saved.
    WriteText(folder.Main(), R"({"Id":"Slot_1","IntPr)");
    LogCapture log;

    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(3).get(), folder.Main()));

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Main progress is invalid. Saving temp progress to main file."));
    EXPECT_EQ(NumberIn(folder.Main()), 3);
    EXPECT_EQ(NumberIn(folder.Backup()), 1);
}

// A null progress is turned away before anything is written, so not even a temporary file appears.
TEST_F(SaveFile, NothingToSave)
{
    LogCapture log;
    EXPECT_FALSE(PlayerProgress::SaveAtomic(nullptr, folder.Main()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save skipped: PlayerProgress is null."));
    EXPECT_FALSE(std::filesystem::exists(folder.Temporary()));
}

TEST_F(SaveFile, AGivenPathIsUsedAsIsAndAnEmptyOneIsAnError)
{
    // The folder "slots" does not exist yet, so the save has to create it on the way.
    const std::filesystem::path elsewhere = folder.Path() / "slots" / "second.json";
    ASSERT_TRUE(PlayerProgress::SaveAtomic(ProgressNumbered(6).get(), elsewhere));
    EXPECT_EQ(NumberIn(elsewhere), 6);
    EXPECT_FALSE(std::filesystem::exists(folder.Main()));

    LogCapture log;
    const auto unsaved = ProgressNumbered(7);
    EXPECT_FALSE(PlayerProgress::SaveAtomic(unsaved.get(), {}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save skipped: the progress has no save file."));
    EXPECT_FALSE(unsaved->Sync()) << "a progress made in memory has no file to sync to";
}

// The example of the save file's documentation is a file the game loads.
TEST_F(SaveFile, TheDocumentedExampleLoads)
{
    const std::string documentation = ReadText(std::filesystem::path(GRIDHOLD_SOURCE_DIR) / "docs" / "save-file.md");
    // The opening fence is 8 characters long: 3 backticks, 4 letters and the line break. The
    // example starts at start + 8, and the closing fence is searched from there so that the
    // opening one is not found again.
    const std::size_t start = documentation.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = documentation.find("```", start + 8);
    WriteText(folder.Main(), documentation.substr(start + 8, end - start - 8));
    LogCapture log;

    const auto progress = PlayerProgress::Load(NoCampaigns, folder.Main());

    // Load also returns a progress when it can read no file, namely a new one, so this message is
    // what proves that the example itself was read.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main save loaded."));
    EXPECT_TRUE(progress->GetBool("IsHardcoreUnlocked", false));
    const CampaignProgress& alliance = *progress->CampaignProgresses.at("Alliance").normalCampaignModeProgress;
    EXPECT_EQ(alliance.ResearchPoints, 20);
    EXPECT_EQ(alliance.CurrencyBalances.front().Balance, 245);
    EXPECT_EQ(alliance.LevelConfigs.front().State, LevelState::Completed);
    EXPECT_EQ(alliance.LevelConfigs.front().GetBestLevelScore(LevelMode::Normal), 2);
    EXPECT_EQ(alliance.GetCurrentDifficultyLevel(), DifficultyLevel::Normal);
    EXPECT_EQ(progress->CampaignProgresses.at("Alliance").hardcoreCampaignModeProgress->Id, "HardcoreCampaignAlliance");
    EXPECT_EQ(progress->SurvivalModeProgress->LevelConfigs.front().State, LevelState::Opened);
}
