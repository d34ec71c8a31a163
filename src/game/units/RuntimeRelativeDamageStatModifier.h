#pragma once

#include "game/units/IRuntimeStatModifier.h"

namespace gridhold {

class RuntimeRelativeDamageStatModifier final : public IRuntimeStatModifier {
public:
    // A source that is not Relative is logged and gives the neutral factor 1.
    explicit RuntimeRelativeDamageStatModifier(const DamageStatModifier& source);

    float ApplyToValue(float value) const override { return _multiplier * value; }

private:
    float _multiplier = 1.0f;
};

} // namespace gridhold
