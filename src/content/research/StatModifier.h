#pragma once

#include "content/Enums.h"

namespace gridhold {

// A research upgrade's change to one statistic. A disabled modifier is skipped by its caller.
class StatModifier {
public:
    bool Enabled() const { return _enabled; }
    ModifierType GetModifierType() const { return _modifierType; }

protected:
    StatModifier() = default;
    StatModifier(bool enabled, ModifierType modifierType) : _enabled(enabled), _modifierType(modifierType) {}

private:
    friend class UpgradeLoader;

    bool _enabled = false;
    ModifierType _modifierType = ModifierType::Relative;
};

} // namespace gridhold
