#pragma once

#include "content/units/UnitLevel.h"

namespace gridhold {

// What every tower level specification holds: whether research has opened the level and its
// in-level prices.
struct TowerLevelSpecs {
    bool IsOpened = false;
    int BuildPrice = 0;
    int SellPrice = 0;

    TowerLevelSpecs() = default;
    explicit TowerLevelSpecs(const UnitLevel& level) : BuildPrice(level.BuildPrice()), SellPrice(level.SellPrice()) {}

    // Applies a research modifier to one statistic; a disabled modifier changes nothing.
    template <typename TModifier, typename TValue>
    static void Apply(const TModifier& modifier, TValue& value)
    {
        if (modifier.Enabled()) {
            value = modifier.ApplyToValue(value);
        }
    }
};

} // namespace gridhold
