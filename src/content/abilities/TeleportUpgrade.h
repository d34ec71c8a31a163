/*
 * Carries the modifiers by which research changes a teleport's duration and damage, filled by
 * AbilityLoader and read-only for other code.
 */
#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

class TeleportUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const FloatStatModifier& Duration() const { return _duration; }
    const FloatStatModifier& Damage() const { return _damage; }

private:
    friend class AbilityLoader;

    FloatStatModifier _duration;
    FloatStatModifier _damage;
};

} // namespace gridhold
