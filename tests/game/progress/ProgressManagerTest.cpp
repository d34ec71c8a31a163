/*
 * Exercises ProgressManager against a save file in a temporary folder: loading at construction,
 * saving on sync, pause and quit, and what reset and key deletion leave behind. The fixture gives
 * each test its own folder and content. Saved values are checked by reading the file through
 * PlayerProgress or a second manager, so a change held only in memory cannot pass for a saved one.
 */
#include "TemporaryDataFolder.h"
#include "TestContent.h"

#include "content/levels/LevelSettings.h"
#include "game/progress/ProgressManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class ProgressManagerTest : public ::testing::Test {
protected:
    // Reads the file afresh; -1 stands both for a save that cannot be read and for one without the
    // key.
    int SavedNumber() const
    {
        std::unique_ptr<PlayerProgress> saved;
        return PlayerProgress::TryReadAndValidate(folder.Main(), saved, "test") ? saved->GetInt("Number", -1) : -1;
    }

    const LevelSettings& Settings() const { return content.Content().GetLevelSettings(); }

    test::TemporaryDataFolder folder;
    test::TestContent content;
};

} // namespace

TEST_F(ProgressManagerTest, LoadsAtCreationAndSyncsToItsFile)
{
    LogCapture log;
    {
        ProgressManager manager(Settings(), folder.Main());
        EXPECT_EQ(manager.GetProgress().File(), folder.Main());
        EXPECT_EQ(manager.GetProgress().Settings(), &Settings());
        EXPECT_EQ(manager.GetProgress().Id, "Slot_1");
        EXPECT_EQ(manager.GetSurivalProgress().Id, "Survival");
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Validate progress"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Awake progress"));
        manager.SetInt("Number", 4);
        manager.Sync();
    }
    EXPECT_EQ(SavedNumber(), 4);

    ProgressManager reloaded(Settings(), folder.Main());
    EXPECT_EQ(reloaded.GetInt("Number", -1), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main save loaded."));
}

TEST_F(ProgressManagerTest, SavesWhenTheApplicationPausesOrQuits)
{
    ProgressManager manager(Settings(), folder.Main());
    manager.SetInt("Number", 1);
    manager.OnApplicationPause(false);
    // A pause call with false must not save, and nothing was written before it, hence -1.
    EXPECT_EQ(SavedNumber(), -1);
    manager.OnApplicationPause(true);
    EXPECT_EQ(SavedNumber(), 1);
    manager.SetInt("Number", 2);
    manager.OnApplicationQuit();
    EXPECT_EQ(SavedNumber(), 2);
}

TEST_F(ProgressManagerTest, ResetProgressKeepsEveryGlobalValue)
{
    ProgressManager manager(Settings(), folder.Main());
    manager.SetBool("IsHardcoreUnlocked", true);
    manager.SetInt("AppStatCompletedGameplaySessionsLevel_01", 3);
    manager.SetString("Name", "x");
    manager.GetSurivalProgress().IsInitialized = true;

    manager.ResetProgress();

    EXPECT_TRUE(manager.GetBool("IsHardcoreUnlocked", false));
    EXPECT_EQ(manager.GetInt("AppStatCompletedGameplaySessionsLevel_01", 0), 3);
    EXPECT_EQ(manager.GetString("Name", ""), "x");
    EXPECT_FALSE(manager.GetSurivalProgress().IsInitialized);
    // The survival record points back to its player progress, so after a reset that link must lead
    // to the manager's current object.
    EXPECT_EQ(manager.GetSurivalProgress().GetPlayerProgress(), &manager.GetProgress());
}

TEST_F(ProgressManagerTest, DeleteKeyRemovesAGlobalKeyFromEveryMap)
{
    ProgressManager manager(Settings(), folder.Main());
    manager.SetBool("Key", true);
    manager.SetInt("Key", 1);
    manager.SetString("Key", "s");
    manager.DeleteKey("Key");
    // Unlike DeleteKey on a ProgressBase, which keeps the bool, the manager's version clears it
    // too. Each default differs from the stored value, so a leftover would show.
    EXPECT_FALSE(manager.GetBool("Key", false));
    EXPECT_EQ(manager.GetInt("Key", 0), 0);
    EXPECT_EQ(manager.GetString("Key", ""), "");
}
