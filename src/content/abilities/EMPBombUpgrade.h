/*
 * Carries the modifiers by which research changes an EMP bomb's range, shield damage and freezing
 * time. AbilityLoader fills them as a friend; other code has read access only.
 */
#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class EMPBombUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const FloatStatModifier& Range() const { return _range; }
    const FloatStatModifier& ShieldDamage() const { return _shieldDamage; }
    const FloatStatModifier& FreezingDuration() const { return _freezingDuration; }

private:
    friend class AbilityLoader;

    FloatStatModifier _range;
    FloatStatModifier _shieldDamage;
    FloatStatModifier _freezingDuration;
};

} // namespace gridhold
