#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridhold {

// Letters of a UTF-8 text, so that typing a text out never cuts a Russian letter in half.
struct Utf8Letters {
    static std::size_t Count(std::string_view text);
    // The first `letters` letters (the whole text when it has fewer).
    static std::string Prefix(std::string_view text, std::size_t letters);
};

} // namespace gridhold
