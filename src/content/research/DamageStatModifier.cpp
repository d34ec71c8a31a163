/*
 * Applies a damage adjustment as an addition or a percentage; the modifier type picks which stored
 * value counts.
 */
#include "content/research/DamageStatModifier.h"

namespace gridhold {

DamageStatModifier::DamageStatModifier(ModifierType modifierType, float relativeValue, float absoluteValue)
    : _modifierType(modifierType), _relativeValue(relativeValue), _absoluteValue(absoluteValue)
{
}

float DamageStatModifier::ApplyToValue(float value) const
{
    switch (_modifierType) {
    case ModifierType::Absolute: return value + _absoluteValue;
    // A relative value of 25 gives the factor 1.25, so 40 becomes 50.
    case ModifierType::Relative: return value * (_relativeValue / 100.0f + 1.0f);
    }
    return value;
}

float DamageStatModifier::ModifierResultValue() const
{
    switch (_modifierType) {
    case ModifierType::Absolute: return _absoluteValue;
    case ModifierType::Relative: return _relativeValue / 100.0f + 1.0f;
    }
    // The neutral factor, in line with ApplyToValue returning its input.
    return 1.0f;
}

} // namespace gridhold
