#include "content/research/IntStatModifier.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gridhold {

IntStatModifier::IntStatModifier(bool enabled, ModifierType modifierType, float relativeValue, int absoluteValue)
    : StatModifier(enabled, modifierType), _relativeValue(relativeValue), _absoluteValue(absoluteValue)
{
}

int IntStatModifier::ApplyToValue(int value) const
{
    // Authored values have no bounds, so a result beyond int stops at its ends: wrapping or
    // narrowing an out-of-range float would be undefined.
    switch (GetModifierType()) {
    case ModifierType::Absolute:
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + _absoluteValue, INT_MIN, INT_MAX));
    case ModifierType::Relative: {
        const float scaled = std::floor((_relativeValue / 100.0f + 1.0f) * static_cast<float>(value));
        // 2^31 is the first float above INT_MAX; every float below it and from INT_MIN up converts.
        if (scaled >= 2147483648.0f) {
            return INT_MAX;
        }
        return scaled < static_cast<float>(INT_MIN) ? INT_MIN : static_cast<int>(scaled);
    }
    }
    return value;
}

} // namespace gridhold
