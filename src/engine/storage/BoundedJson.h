#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gridhold::engine {

// Parses JSON that comes from outside the program (content, the save file, preferences).
// nlohmann's parser does not recurse, but merging, comparing and writing a document do, once per
// level of nesting: a file nested a million levels deep would overflow the stack there. So the
// nesting is bounded while parsing, before anything recursive sees the document.
class BoundedJson {
public:
    // The game's own files nest fewer than ten levels.
    static constexpr std::size_t MaxNesting = 64;

    // Thrown by Parse for an array or object opened beyond MaxNesting; Pointer is its place.
    class TooDeep : public std::runtime_error {
    public:
        explicit TooDeep(std::string pointer);
        std::string Pointer;
    };

    // Told the JSON pointer of a field that repeats one of its object (nlohmann keeps the last).
    using RepeatedFieldHandler = std::function<void(const std::string& pointer, const std::string& field)>;

    // Throws nlohmann's exceptions for text that is not JSON, and TooDeep.
    static nlohmann::json Parse(std::string_view text, const RepeatedFieldHandler& onRepeatedField = {});

    // "nested deeper than 64 levels at /a/0": for messages that do not state the place apart.
    static std::string Describe(const TooDeep& error);
};

// JSON pointer escaping of one reference token ("a/b" is "a~1b").
std::string EscapePointerToken(std::string_view token);

} // namespace gridhold::engine
