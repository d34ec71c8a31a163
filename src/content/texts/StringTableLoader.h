#pragma once

#include "content/json/ContentFile.h"
#include "engine/i18n/Localization.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

namespace gridhold {

// Reads the language list and the string tables, and checks that every table has every key
// the content and the other tables use.
class StringTableLoader {
public:
    using Tables = std::vector<std::pair<std::string, engine::Localization::Table>>;

    // The language codes, in the order the game cycles through them.
    static std::vector<std::string> LoadLanguages(const nlohmann::json& document, const ContentFile& file);
    // A table is one object of key -> text.
    static engine::Localization::Table LoadTable(const nlohmann::json& document, const ContentFile& file);

    // Reports keys a content file names that a table lacks, and keys one table has that
    // another lacks (so no language falls back to raw keys on some screen).
    static void CheckKeys(const Tables& tables, const std::vector<LocalizationKeyUse>& uses,
                          std::vector<ContentProblem>& problems);

    static std::string TableFile(const std::string& language) { return "i18n/" + language + ".json"; }
};

} // namespace gridhold
