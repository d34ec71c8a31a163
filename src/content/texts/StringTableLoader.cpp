/*
 * Turns parsed JSON into the language list and the string tables, then compares the tables with
 * the keys in use and with each other. Faulty entries are reported and left out while the rest are
 * kept, so one pass can show several problems. CheckKeys needs the tables of all languages loaded
 * first.
 */
#include "content/texts/StringTableLoader.h"

#include "content/json/JsonObjectReader.h"

#include <nlohmann/json.hpp>

#include <set>

namespace gridhold {
namespace {

bool IsLanguageCode(const std::string& code)
{
    // Codes become file names, so only plain lower-case letters are accepted.
    return !code.empty() && code.size() <= 8
           && std::all_of(code.begin(), code.end(), [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

} // namespace

std::vector<std::string> StringTableLoader::LoadLanguages(const nlohmann::json& document, const ContentFile& file)
{
    std::vector<std::string> languages;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        const std::vector<std::string> codes = reader.StringList("Languages");
        std::set<std::string> seen;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // Validity is tested before repetition, so a malformed code given twice is reported as
            // malformed both times. A repeated good code keeps its first place in the order.
            if (!IsLanguageCode(codes[i])) {
                file.Report(reader.Pointer("Languages", i), "expected a language code of lower-case letters, found \"" + codes[i] + "\"");
            } else if (!seen.insert(codes[i]).second) {
                file.Report(reader.Pointer("Languages", i), "expected each language once, found \"" + codes[i] + "\" again");
            } else {
                languages.push_back(codes[i]);
            }
        }
        // This tests the codes as read, not the accepted ones: a list whose entries were all
        // rejected gets only their own reports, and the result is empty.
        if (codes.empty()) {
            file.Report(reader.Pointer("Languages"), "expected at least one language, found none");
        }
    });
    return languages;
}

engine::Localization::Table StringTableLoader::LoadTable(const nlohmann::json& document, const ContentFile& file)
{
    engine::Localization::Table table;
    if (!document.is_object()) {
        file.Report("", "expected an object of key -> text, found " + DescribeJson(document));
        return table;
    }
    for (const auto& [key, text] : document.items()) {
        if (text.is_string()) {
            table.emplace(key, text.get<std::string>());
        } else {
            // Keys are escaped because '/' separates the steps of a JSON pointer and may also
            // occur inside a key.
            file.Report("/" + EscapePointerToken(key), "expected a text (a string), found " + DescribeJson(text));
        }
    }
    return table;
}

void StringTableLoader::CheckKeys(const Tables& tables, const std::vector<LocalizationKeyUse>& uses,
                                  std::vector<ContentProblem>& problems)
{
    for (const LocalizationKeyUse& use : uses) {
        // A key missing from several languages is reported once for each of them, at the place
        // that uses it.
        for (const auto& [language, table] : tables) {
            if (table.find(use.Key) == table.end()) {
                problems.push_back({use.File, use.Pointer, "expected a key of " + TableFile(language) + ", found \"" + use.Key + "\""});
            }
        }
    }
    // Both loops run over all tables, so gaps are found in either direction, and a table compared
    // with itself finds none. If two tables have a key and a third lacks it, the third gets two
    // problems, one naming each table that has it.
    for (const auto& [language, table] : tables) {
        for (const auto& [otherLanguage, otherTable] : tables) {
            for (const auto& [key, text] : otherTable) {
                if (table.find(key) == table.end()) {
                    problems.push_back({TableFile(language), "/" + EscapePointerToken(key),
                                        "expected the text of \"" + key + "\" (" + TableFile(otherLanguage) + " has it), found nothing"});
                }
            }
        }
    }
}

} // namespace gridhold
