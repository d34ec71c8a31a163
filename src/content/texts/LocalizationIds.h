#pragma once

#include <string>
#include <string_view>

namespace gridhold {

// Helpers of the authoring operations that derive translation keys from ids.

std::string ToUpper(std::string_view text);

// Sets key to candidate when the current language has a translation for it; otherwise keeps
// key and logs "No translation term found for <what> was found!".
void AssignKeyIfTranslated(std::string& key, const std::string& candidate, std::string_view what);

} // namespace gridhold
