#pragma once

#include "game/units/IRuntimeStatModifier.h"

namespace gridhold {

class RuntimeAbsoluteDamageStatModifier final : public IRuntimeStatModifier {
public:
    // A source that is not Absolute is logged and gives the neutral delta 0.
    explicit RuntimeAbsoluteDamageStatModifier(const DamageStatModifier& source);

    float ApplyToValue(float value) const override { return _delta + value; }

private:
    float _delta = 0.0f;
};

} // namespace gridhold
