/*
 * Applies an integer stat change, either a fixed amount or a percentage.
 */
#include "content/IntStatModifier.h"

#include <cmath>

namespace gridhold {

IntStatModifier::IntStatModifier(bool enabled, ModifierType modifierType, float relativeValue, int absoluteValue)
    : StatModifier(enabled, modifierType), _relativeValue(relativeValue), _absoluteValue(absoluteValue)
{
}

int IntStatModifier::ApplyToValue(int value) const
{
    switch (GetModifierType()) {
    case ModifierType::Absolute: return value + _absoluteValue;
    case ModifierType::Relative:
        // Rounds down, not toward zero: -25 percent on 10 gives 7.5, so 7.
        return static_cast<int>(std::floor((_relativeValue / 100.0f + 1.0f) * static_cast<float>(value)));
    }
    return value;
}

} // namespace gridhold
