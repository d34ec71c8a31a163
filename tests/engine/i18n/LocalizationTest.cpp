/*
 * Checks lookup of texts by key in the current language and the filling of numbered placeholders.
 * The fixture loads two languages, the second with fewer keys, so a key can exist in one and not
 * in the other. Failed lookups and bad formats return something printable and leave a log entry
 * instead of stopping the caller.
 */
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

#include <gtest/gtest.h>

namespace gridhold::engine {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest()
    {
        _localization.AddLanguage("en", {{"HELLO", "Hello"}, {"WAVE", "Wave {0} of {1}"}, {"BROKEN", "Wave {0"}});
        _localization.AddLanguage("ru", {{"HELLO", "Привет"}});
    }

    Localization _localization;
};

TEST_F(LocalizationTest, LanguagesKeepTheirOrderAndTheFirstIsCurrent)
{
    EXPECT_EQ(_localization.Languages(), (std::vector<std::string> {"en", "ru"}));
    EXPECT_EQ(_localization.CurrentLanguage(), "en");
    EXPECT_EQ(_localization.Translate("HELLO"), "Hello");

    EXPECT_TRUE(_localization.SetCurrentLanguage("ru"));
    EXPECT_EQ(_localization.Translate("HELLO"), "Привет");
    // A refused switch leaves the current language as it was.
    EXPECT_FALSE(_localization.SetCurrentLanguage("de"));
    EXPECT_EQ(_localization.CurrentLanguage(), "ru");
}

TEST_F(LocalizationTest, MissingKeyReturnsTheKeyAndLogsOncePerLanguage)
{
    LogCapture log;
    EXPECT_FALSE(_localization.HasKey("NOPE"));
    EXPECT_EQ(_localization.Translate("NOPE"), "NOPE");
    EXPECT_EQ(_localization.Translate("NOPE"), "NOPE");
    EXPECT_EQ(log.Count(LogLevel::Warning, "No translation for key \"NOPE\" in language \"en\""), 1);

    _localization.SetCurrentLanguage("ru");
    // The key exists in "en" only: lookup does not fall back to another language but returns the
    // key.
    EXPECT_EQ(_localization.Translate("WAVE"), "WAVE");
    EXPECT_EQ(log.Count(LogLevel::Warning, "No translation for key \"WAVE\" in language \"ru\""), 1);
}

TEST_F(LocalizationTest, FormatFillsPlaceholdersAndSurvivesBadFormats)
{
    EXPECT_EQ(_localization.Format("WAVE", 3, 10), "Wave 3 of 10");
    EXPECT_EQ(_localization.Format("WAVE", "three", "ten"), "Wave three of ten");

    LogCapture log;
    // Two ways to fail, an unclosed brace and too few arguments for the placeholders. Each returns
    // the raw text and adds one log entry, hence 2.
    EXPECT_EQ(_localization.Format("BROKEN", 3), "Wave {0");
    EXPECT_EQ(_localization.Format("WAVE", 3), "Wave {0} of {1}");
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(LocalizationTest, EmptyLocalizationTranslatesToKeys)
{
    Localization empty;
    EXPECT_EQ(empty.Translate("HELLO"), "HELLO");
    EXPECT_TRUE(empty.Languages().empty());
}

} // namespace
} // namespace gridhold::engine
