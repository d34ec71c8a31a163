/*
 * Adjusts a float stat by a fixed amount or a percentage.
 */
#include "content/research/FloatStatModifier.h"

namespace gridhold {

FloatStatModifier::FloatStatModifier(bool enabled, ModifierType modifierType, float relativeValue,
                                     float absoluteValue)
    : StatModifier(enabled, modifierType), _relativeValue(relativeValue), _absoluteValue(absoluteValue)
{
}

// The enabled flag is not consulted here. A relative value of -20 turns 50 into 40.
float FloatStatModifier::ApplyToValue(float value) const
{
    switch (GetModifierType()) {
    case ModifierType::Absolute: return value + _absoluteValue;
    case ModifierType::Relative: return (_relativeValue / 100.0f + 1.0f) * value;
    }
    return value;
}

} // namespace gridhold
