#pragma once

#include <memory>

namespace gridhold {

class DamageStatModifier;

// A damage adjustment ready to apply during play: built once from its authored modifier.
class IRuntimeStatModifier {
public:
    virtual ~IRuntimeStatModifier() = default;

    virtual float ApplyToValue(float value) const = 0;
};

// The runtime form of an authored damage modifier; null (logged) for a modifier of neither type.
std::unique_ptr<IRuntimeStatModifier> GetRuntimeModifier(const DamageStatModifier& source);

} // namespace gridhold
