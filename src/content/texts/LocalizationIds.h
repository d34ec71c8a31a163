#pragma once

#include <string>
#include <string_view>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// Helpers of the authoring operations that derive translation keys from ids.

std::string ToUpper(std::string_view text);

// Sets key to candidate when the language has a translation for it; otherwise keeps
// key and logs "No translation term found for <what> was found!".
void AssignKeyIfTranslated(const engine::Localization& localization, std::string& key, const std::string& candidate, std::string_view what);

} // namespace gridhold
