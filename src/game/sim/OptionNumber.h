#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridhold {

// Numbers given to command-line options, read strictly: the whole text, in decimal, within the
// option's range. The command-line parser's own conversion turns "-1" into the largest unsigned
// number and reads "010" as octal, so the commands take their numbers as text and read them here.
class OptionNumber {
public:
    // Empty when `text` is a number from `min` to `max`, then stored in `value`; otherwise the
    // reason, naming the option, what was asked and what is accepted. Infinity and NaN are
    // never in range.
    static std::string Read(std::string_view option, std::string_view text, std::uint64_t min, std::uint64_t max,
                            std::uint64_t& value);
    static std::string Read(std::string_view option, std::string_view text, int min, int max, int& value);
    static std::string Read(std::string_view option, std::string_view text, double min, double max, double& value);
};

} // namespace gridhold
