/*
 * Pins down the typed values of ProgressBase, where a bool, an int and a string can share one key
 * and a read hands back the caller's default when nothing is stored.
 */
#include "game/progress/ProgressBase.h"

#include <gtest/gtest.h>

using namespace gridhold;

TEST(NamedValues, MissingKeysGiveTheDefaultAndSetOverwrites)
{
    ProgressBase progress("NormalCampaignAlliance", "NormalCampaignAlliance");
    EXPECT_TRUE(progress.GetBool("Seen", true));
    EXPECT_EQ(progress.GetInt("Count", 7), 7);
    EXPECT_EQ(progress.GetString("Name", "none"), "none");

    progress.SetBool("Seen", false);
    progress.SetInt("Count", 1);
    progress.SetInt("Count", 2);
    progress.SetString("Name", "x");
    EXPECT_FALSE(progress.GetBool("Seen", true));
    EXPECT_EQ(progress.GetInt("Count", 7), 2);
    EXPECT_EQ(progress.GetString("Name", "none"), "x");
}

TEST(NamedValues, DeleteKeyOfARecordKeepsItsFlags)
{
    ProgressBase progress;
    progress.SetBool("Key", true);
    progress.SetInt("Key", 3);
    progress.SetString("Key", "s");
    progress.DeleteKey("Key");
    // The default is the opposite of the stored flag, so a true here proves that the bool outlived
    // DeleteKey.
    EXPECT_TRUE(progress.GetBool("Key", false));
    EXPECT_EQ(progress.GetInt("Key", -1), -1);
    EXPECT_EQ(progress.GetString("Key", "gone"), "gone");
}
