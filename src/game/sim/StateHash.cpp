/*
 * Reduces each value to bytes and folds them one by one into the running hash, so both the values
 * and the order of the Add calls matter.
 */
#include "game/sim/StateHash.h"

#include <bit>
#include <fmt/format.h>

namespace gridhold {

void StateHash::AddByte(std::uint8_t byte)
{
    _hash ^= byte;
    _hash *= Prime;
}

void StateHash::Add(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    // Shifting puts the low byte first whatever the machine's byte order: 0x0102 goes in as 02, 01
    // and six zeros.
    for (int shift = 0; shift < 64; shift += 8) {
        AddByte(static_cast<std::uint8_t>(bits >> shift));
    }
}

void StateHash::Add(float value)
{
    Add(static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(value)));
}

void StateHash::Add(double value)
{
    Add(std::bit_cast<std::int64_t>(value));
}

void StateHash::Add(std::string_view text)
{
    // The length keeps "ab", "c" apart from "a", "bc".
    Add(static_cast<std::int64_t>(text.size()));
    for (const char character : text) {
        AddByte(static_cast<std::uint8_t>(character));
    }
}

std::string StateHash::Hex(std::uint64_t hash)
{
    return fmt::format("{:016x}", hash);
}

} // namespace gridhold
