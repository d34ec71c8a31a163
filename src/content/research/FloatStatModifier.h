/*
 * Extends StatModifier with a percentage and a fixed amount, of which the modifier type selects
 * one.
 */
#pragma once

#include "content/research/StatModifier.h"

namespace gridhold {

class FloatStatModifier : public StatModifier {
public:
    FloatStatModifier() = default;
    FloatStatModifier(bool enabled, ModifierType modifierType, float relativeValue, float absoluteValue);

    float RelativeValue() const { return _relativeValue; }
    float AbsoluteValue() const { return _absoluteValue; }

    // Absolute adds the value; Relative scales by the percentage.
    float ApplyToValue(float value) const;

private:
    friend class UpgradeLoader;

    // In percentage points: 20 means a fifth more, and 0 leaves the stat unchanged.
    float _relativeValue = 0.0f;
    float _absoluteValue = 0.0f;
};

} // namespace gridhold
