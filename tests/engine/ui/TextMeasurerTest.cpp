#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TextMeasurerTable.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace gridhold::engine {
namespace {

float WidthOfLetter(char32_t letter)
{
    const auto table = FontLetterWidths::Table();
    const auto found = std::find_if(table.begin(), table.end(), [letter](const LetterWidth& entry) { return entry.Letter == letter; });
    return found == table.end() ? -1.0f : static_cast<float>(found->Width) / FontLetterWidths::UnitsPerLetterHeight;
}

void ExpectMeasured(const nlohmann::json& value, const std::string& file)
{
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (std::size_t position = 0; position < text.size();) {
            const std::size_t start = position;
            const char32_t letter = TextMeasurer::ReadLetter(text, position);
            EXPECT_TRUE(letter == U'\n' || WidthOfLetter(letter) > 0.0f)
                << "'" << text.substr(start, position - start) << "' of " << file
                << " is not in the letter widths: run tools/font-widths (docs/text-measurement.md)";
        }
    } else if (value.is_structured()) {
        for (const nlohmann::json& item : value) {
            ExpectMeasured(item, file);
        }
    }
}

TEST(TextMeasurer, EveryLetterOfTheTextsAndOfAsciiHasItsWidth)
{
    const auto table = FontLetterWidths::Table();
    EXPECT_TRUE(std::adjacent_find(table.begin(), table.end(), [](const LetterWidth& a, const LetterWidth& b) {
                    return a.Letter >= b.Letter;
                }) == table.end())
        << "the table must be sorted, each letter once";
    for (char32_t letter = U' '; letter <= U'~'; ++letter) {
        EXPECT_GT(WidthOfLetter(letter), 0.0f) << static_cast<char>(letter);
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GRIDHOLD_DATA_SOURCE_DIR) / "i18n")) {
        if (entry.path().extension() == ".json") {
            std::ifstream stream(entry.path());
            ExpectMeasured(nlohmann::json::parse(stream), entry.path().filename().string());
            ++files;
        }
    }
    EXPECT_GE(files, 2);
}

TEST(TextMeasurer, ALineIsTheSumOfItsLettersAtTheLetterHeight)
{
    const TextMeasurer measurer;
    EXPECT_EQ(measurer.LineWidth("", 20.0f), 0.0f);
    // The interface font's own advances: a wide M, a narrow i, Russian letters by letter, not byte.
    EXPECT_FLOAT_EQ(measurer.LineWidth("M", 2048.0f), 1767.0f);
    EXPECT_LT(measurer.LineWidth("iii", 20.0f), measurer.LineWidth("MMM", 20.0f));
    EXPECT_FLOAT_EQ(measurer.LineWidth("Пуск", 10.0f),
                    10.0f * (WidthOfLetter(U'П') + WidthOfLetter(U'у') + WidthOfLetter(U'с') + WidthOfLetter(U'к')));
    EXPECT_FLOAT_EQ(measurer.LineWidth("Continue", 30.0f), 3.0f * measurer.LineWidth("Continue", 10.0f));
}

TEST(TextMeasurer, LettersOutsideTheTableAndBrokenBytesTakeTheFallbackWidth)
{
    const TextMeasurer measurer;
    const float fallback = static_cast<float>(FontLetterWidths::Fallback) / FontLetterWidths::UnitsPerLetterHeight;
    for (const auto& [text, letters] : {std::pair {std::string("漢"), 1}, std::pair {std::string("\xFF"), 1},
                                        // A cut letter: its lead byte alone, and the end is never read past.
                                        std::pair {std::string("\xD0"), 1}, std::pair {std::string("\xE2\x80"), 2},
                                        std::pair {std::string("\xD0\xD0"), 2}}) {
        EXPECT_FLOAT_EQ(measurer.LineWidth(text, 1.0f), static_cast<float>(letters) * fallback) << letters;
    }
    // A broken byte costs only itself: the letter after it is read whole.
    EXPECT_FLOAT_EQ(measurer.LineWidth("\xD0" "M", 1.0f), fallback + WidthOfLetter(U'M'));
}

} // namespace
} // namespace gridhold::engine
