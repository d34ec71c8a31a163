/*
 * Carries the range and damage modifiers of a research upgrade. The fields are private, so other
 * code can read them but not change them.
 */
#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class BombUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& Damage() const { return _damage; }

private:
    friend class AbilityLoader;

    FloatStatModifier _range;
    FloatStatModifier _damage;
};

} // namespace gridhold
