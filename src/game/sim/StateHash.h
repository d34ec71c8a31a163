#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridhold {

// A 64-bit FNV-1a hash over a canonical byte stream. Values go in in a fixed order: integers as
// eight little-endian bytes, floats by their bit patterns, texts by their length and bytes. So
// the same state gives the same hash on every run and every machine, and no pointer or
// container order can leak into it.
class StateHash {
public:
    void Add(std::int64_t value);
    void Add(int value) { Add(static_cast<std::int64_t>(value)); }
    void Add(bool value) { Add(static_cast<std::int64_t>(value ? 1 : 0)); }
    void Add(float value);
    void Add(double value);
    void Add(std::string_view text);

    std::uint64_t Value() const { return _hash; }
    // Sixteen lower-case hexadecimal digits.
    std::string ToHex() const { return Hex(_hash); }
    static std::string Hex(std::uint64_t hash);

private:
    void AddByte(std::uint8_t byte);

    static constexpr std::uint64_t OffsetBasis = 14695981039346656037ULL;
    static constexpr std::uint64_t Prime = 1099511628211ULL;

    std::uint64_t _hash = OffsetBasis;
};

} // namespace gridhold
