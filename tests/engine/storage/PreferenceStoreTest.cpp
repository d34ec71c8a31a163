/*
 * Checks a store of typed values that loads a JSON file when constructed and writes it back on
 * Save or, if changes are still unsaved, when the store goes. Tests of persistence finish with one
 * store and then open a second on the same file. Content that cannot be used as a whole is kept
 * beside the file as .corrupt with one warning; a single value of a wrong kind is dropped with a
 * warning of its own. LogCapture has to be in place before the call whose messages are checked.
 */
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace gridhold::engine;
using gridhold::engine::testing::ScratchFolder;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return scratch / std::string(PreferenceStore::FileName); }

    ScratchFolder scratch;
};

} // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndReload)
{
    {
        PreferenceStore store(File());
        store.SetFloat("SfxVolume", 0.8f);
        store.SetInt("RateCount", -3);
        store.SetString("lang", "de");
        store.SetString("TipsSequence", "quote \" and ü");
        EXPECT_TRUE(store.Save());
    }
    // The comma belongs to the search: it makes 0.8 the whole number, so a float widened to double
    // and written as 0.800000011920929 would not match.
    EXPECT_NE(ScratchFolder::ReadText(File()).find("\"SfxVolume\": 0.8,"), std::string::npos)
        << "floats are written in their short form";

    const PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetFile(), File());
    EXPECT_EQ(reloaded.GetFloat("SfxVolume"), 0.8f);
    EXPECT_EQ(reloaded.GetInt("RateCount"), -3);
    EXPECT_EQ(reloaded.GetString("lang"), "de");
    EXPECT_EQ(reloaded.GetString("TipsSequence"), "quote \" and ü");
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherTypesGiveTheDefault)
{
    PreferenceStore store(File());
    store.SetString("lang", "en");
    store.SetInt("devmode", 1);

    EXPECT_EQ(store.GetInt("lang", 7), 7);
    EXPECT_EQ(store.GetFloat("lang", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("devmode", "none"), "none");
    // An int can be read as a float, 1 as 1.0, while the string above is not converted and gives
    // the default.
    EXPECT_EQ(store.GetFloat("devmode"), 1.0f);
    EXPECT_EQ(store.GetFloat("MusicVolume", 0.8f), 0.8f);

    // A key holds one value of one type: the float replaces the string, and GetString falls back
    // to its default.
    store.SetFloat("lang", 0.25f);
    EXPECT_EQ(store.GetFloat("lang"), 0.25f);
    EXPECT_EQ(store.GetString("lang", "gone"), "gone");
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeletedAfterReload)
{
    {
        PreferenceStore store(File());
        store.SetInt("RateNever", 1);
        store.SetInt("RateDone", 1);
        store.Save();
        // The file already holds both keys and no Save follows, so the deletion has to count as an
        // unsaved change that is written when the scope ends.
        store.DeleteKey("RateNever");
        EXPECT_FALSE(store.HasKey("RateNever"));
        EXPECT_TRUE(store.HasKey("RateDone"));
    }
    const PreferenceStore reloaded(File());
    EXPECT_FALSE(reloaded.HasKey("RateNever"));
    EXPECT_TRUE(reloaded.HasKey("RateDone"));
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreSavedWhenTheStoreGoes)
{
    // The temporary store goes at the end of this statement, so the file is written before the
    // next line opens it.
    PreferenceStore(File()).SetInt("AppStatSessionsCount", 4);
    EXPECT_EQ(PreferenceStore(File()).GetInt("AppStatSessionsCount"), 4);
}

TEST_F(PreferenceStoreTest, AMissingFileIsAnEmptyStoreWithoutComplaint)
{
    LogCapture log;
    const PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("SfxVolume"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferenceStoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty)
{
    // Among these are an object cut short, an array where an object belongs and a number beyond
    // the range of a double, about 1.8e308. The copy left by one round is replaced in the next.
    for (const std::string contents : {"{\"SfxVolume\": 0.5", "[1, 2]", "", "{\"SfxVolume\": 1e400}"}) {
        SCOPED_TRACE(contents);
        ScratchFolder::WriteText(File(), contents);
        LogCapture log;
        PreferenceStore store(File());

        EXPECT_FALSE(store.HasKey("SfxVolume"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
        EXPECT_NE(log.Entries()[0].Message.find("it was kept as " + File().string() + ".corrupt"), std::string::npos);
        EXPECT_EQ(ScratchFolder::ReadText(File().string() + ".corrupt"), contents);

        store.SetFloat("SfxVolume", 0.3f);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(File()).GetFloat("SfxVolume"), 0.3f);
        EXPECT_EQ(ScratchFolder::ReadText(File().string() + ".corrupt"), contents);
    }
}

TEST_F(PreferenceStoreTest, AFileNestedBeyondReasonIsKeptAsideWithWhereItGoesTooDeep)
{
    const std::string contents = R"({"SfxVolume": 0.5, "Deep": )" + std::string(1000000, '[') + std::string(1000000, ']') + "}";
    ScratchFolder::WriteText(File(), contents);
    LogCapture log;
    const PreferenceStore store(File());

    EXPECT_FALSE(store.HasKey("SfxVolume"));
    ASSERT_EQ(log.Entries().size(), 1u);
    std::string pointer = "/Deep";
    // The path names the first container past the limit: the root object is level 1, /Deep is
    // level 2, and 63 steps of /0 lead to level 65. The closing bracket in the search below rules
    // out a longer path.
    for (int level = 1; level < 64; ++level) {
        pointer += "/0";
    }
    EXPECT_NE(log.Entries()[0].Message.find("nesting deeper than 64 levels at " + pointer + ")"), std::string::npos)
        << log.Entries()[0].Message.substr(0, 300);
    EXPECT_EQ(ScratchFolder::ReadText(File().string() + ".corrupt"), contents);
}

TEST_F(PreferenceStoreTest, ValuesOfOtherKindsAreIgnoredAndTheRestIsKept)
{
    // 99999999999 does not fit a 32-bit int, which ends at 2147483647, and is not turned into a
    // float instead.
    ScratchFolder::WriteText(File(), R"({"lang": "fr", "flag": true, "list": [1], "huge": 99999999999, "RateCount": 2})");
    LogCapture log;
    const PreferenceStore store(File());

    EXPECT_EQ(store.GetString("lang"), "fr");
    EXPECT_EQ(store.GetInt("RateCount"), 2);
    for (const char* ignored : {"flag", "list", "huge"}) {
        EXPECT_FALSE(store.HasKey(ignored)) << ignored;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Preference ") + ignored + " in " + File().string() +
                                                        " is not an int, a float or a string and was ignored."));
    }
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt"));
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefused)
{
    PreferenceStore store(File());
    store.SetFloat("MusicVolume", 0.5f);
    LogCapture log;
    store.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("MusicVolume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("MusicVolume"), 0.5f);
    // The message names the value, so the NaN refused just before is not part of this count.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Preference MusicVolume was not set: inf is not a finite number."), 1);
}

TEST_F(PreferenceStoreTest, WithoutADataFolderTheStoreWorksInMemoryAndSavingFails)
{
    LogCapture log;
    // An empty path leaves nowhere to save to. Setting and reading still work, so a caller learns
    // of it from the result of Save or from the log.
    PreferenceStore store({});
    store.SetInt("devmode", 1);
    EXPECT_EQ(store.GetInt("devmode"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences could not be saved: there is no data folder."));
}

TEST_F(PreferenceStoreTest, AStringThatIsNotUtf8IsSavedWithReplacementCharactersAndTheRestStaysSaved)
{
    PreferenceStore store(File());
    store.SetString("lang", "de");
    // The byte ff cannot occur in UTF-8. It is saved as U+FFFD, which is ef bf bd in UTF-8.
    store.SetString("PlayerName", "A\xff");
    ASSERT_TRUE(store.Save());
    const PreferenceStore reloaded(File());
    EXPECT_EQ(reloaded.GetString("lang"), "de");
    EXPECT_EQ(reloaded.GetString("PlayerName"), "A\xef\xbf\xbd");
}
