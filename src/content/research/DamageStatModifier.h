#pragma once

#include "content/Enums.h"

namespace gridhold {

// A per-enemy-type or per-category adjustment of a gun's shot damage.
class DamageStatModifier {
public:
    DamageStatModifier() = default;
    DamageStatModifier(ModifierType modifierType, float relativeValue, float absoluteValue);

    ModifierType GetModifierType() const { return _modifierType; }
    float RelativeValue() const { return _relativeValue; }
    float AbsoluteValue() const { return _absoluteValue; }

    float ApplyToValue(float value) const;
    // The added value (Absolute) or the factor (Relative).
    float ModifierResultValue() const;

private:
    friend class UpgradeLoader;

    ModifierType _modifierType = ModifierType::Relative;
    float _relativeValue = 0.0f;
    float _absoluteValue = 0.0f;
};

} // namespace gridhold
