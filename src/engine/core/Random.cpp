/*
 * Expands a 64-bit seed into four state words and derives every number from NextUInt64. Since each
 * draw advances the state, replaying a seed needs the same calls in the same order.
 */
#include "engine/core/Random.h"

namespace gridhold::engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    // k must lie in 1..63, because shifting by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    for (std::uint64_t& word : _state) {
        // Each call advances the local seed, so the four words come from different inputs and
        // cannot all be zero, a state the generator could never leave.
        word = SplitMix64(seed);
    }
}

std::uint64_t Random::NextUInt64()
{
    const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    // Saved before _state[1] changes below; the order of these updates defines the sequence.
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

double Random::NextDouble()
{
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // An empty range draws nothing and leaves the state untouched.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first, since the span of two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t value = NextUInt64();
    // The limit is a multiple of span. For span 6 the top four 64-bit values are redrawn, as they
    // would favour the low remainders.
    while (value >= limit) {
        value = NextUInt64();
    }
    // For -3 to 3 the span is 6, and a remainder of 4 gives 1.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(value % span));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + static_cast<float>(NextDouble()) * (maxInclusive - minInclusive);
}

} // namespace gridhold::engine
