#pragma once

#include <array>
#include <cstdint>

namespace gridhold::engine {

// Seeded random source (xoshiro256**, seeded through splitmix64). The range mappings are our own
// so that a seed replays the same game with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextUInt64();

    // Uniform in [0, 1).
    double NextDouble();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // True with the given probability.
    bool Chance(double probability) { return NextDouble() < probability; }
    // What the next numbers depend on (for state hashes).
    std::array<std::uint64_t, 4> State() const { return {_state[0], _state[1], _state[2], _state[3]}; }

private:
    std::uint64_t _state[4] {};
};

} // namespace gridhold::engine
