#pragma once

#include <concepts>
#include <limits>

namespace gridhold {

// Sums of stored amounts (research points, balances, stock) stop at the ends of their type. The
// stored values come from the save file, which a player may have edited, and a signed overflow
// would be undefined.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, T amount)
{
    T sum {};
    if (__builtin_add_overflow(value, amount, &sum)) {
        return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T value, T amount)
{
    T difference {};
    if (__builtin_sub_overflow(value, amount, &difference)) {
        return amount < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return difference;
}

} // namespace gridhold
