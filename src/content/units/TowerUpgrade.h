#pragma once

#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"
#include "content/research/Upgrade.h"

namespace gridhold {

// What an upgrade of any tower kind may change: health, build price and range. The kinds add
// the modifiers of their own statistics.
class TowerUpgrade : public Upgrade {
public:
    using Upgrade::Upgrade;

    const IntStatModifier& Health() const { return _health; }
    const IntStatModifier& BuildPrice() const { return _buildPrice; }
    const FloatStatModifier& Range() const { return _range; }

private:
    friend class UnitLoader;

    IntStatModifier _health;
    IntStatModifier _buildPrice;
    FloatStatModifier _range;
};

} // namespace gridhold
