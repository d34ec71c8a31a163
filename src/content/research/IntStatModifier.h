#pragma once

#include "content/research/StatModifier.h"

namespace gridhold {

class IntStatModifier : public StatModifier {
public:
    IntStatModifier() = default;
    IntStatModifier(bool enabled, ModifierType modifierType, float relativeValue, int absoluteValue);

    float RelativeValue() const { return _relativeValue; }
    int AbsoluteValue() const { return _absoluteValue; }

    // Absolute adds the value; Relative scales by the percentage and rounds down (also below 0).
    int ApplyToValue(int value) const;

private:
    friend class UpgradeLoader;

    float _relativeValue = 0.0f;
    int _absoluteValue = 0;
};

} // namespace gridhold
