#pragma once

#include "content/Enums.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace gridhold {

// The names of an enumeration's values, for messages: "A, B, C".
template <typename E>
std::string ChoicesOf()
{
    std::string choices;
    for (const auto& [value, name] : EnumNames<E>::Values) {
        choices += choices.empty() ? "" : ", ";
        choices += name;
    }
    return choices;
}

// Reads a command-line option naming a value of the enumeration; false, with the reason on `err`
// under the command's name, for a name that is not one.
template <typename E>
bool ParseChoice(std::string_view command, std::string_view option, const std::string& name, E& value, std::ostream& err)
{
    if (const std::optional<E> parsed = ParseEnum<E>(name)) {
        value = *parsed;
        return true;
    }
    err << command << ": " << option << " must be one of " << ChoicesOf<E>() << ", not '" << name << "'.\n";
    return false;
}

} // namespace gridhold
