/*
 * Reads option numbers through one template shared by the three overloads, which differ in the
 * number type and in the wording of the refusal.
 */
#include "game/sim/OptionNumber.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>

namespace gridhold {
namespace {

template <typename T>
std::string ReadNumber(std::string_view option, std::string_view text, T min, T max, T& value, std::string_view kind)
{
    T parsed {};
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no minus sign for an unsigned type, so "-1"
    // fails instead of wrapping round. It stops at the first character it can't use: "12x" gives
    // 12 with `stop` at the "x", which the comparison with `end` then refuses.
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // NaN fails both comparisons.
    if (text.empty() || error != std::errc {} || stop != end || !(parsed >= min && parsed <= max)) {
        return fmt::format("{} must be {} from {} to {}, not '{}'.", option, kind, min, max, text);
    }
    // Stored only after all tests, so a refusal leaves the caller's default as it was.
    value = parsed;
    return {};
}

} // namespace

std::string OptionNumber::Read(std::string_view option, std::string_view text, std::uint64_t min, std::uint64_t max,
                               std::uint64_t& value)
{
    return ReadNumber(option, text, min, max, value, "a whole number");
}

std::string OptionNumber::Read(std::string_view option, std::string_view text, int min, int max, int& value)
{
    return ReadNumber(option, text, min, max, value, "a whole number");
}

std::string OptionNumber::Read(std::string_view option, std::string_view text, double min, double max, double& value)
{
    return ReadNumber(option, text, min, max, value, "a number");
}

} // namespace gridhold
