/*
 * Turns a relative damage modifier's percent into the factor that scales a value.
 */
#include "game/units/RuntimeRelativeDamageStatModifier.h"

#include "content/research/DamageStatModifier.h"
#include "engine/core/Log.h"

namespace gridhold {

RuntimeRelativeDamageStatModifier::RuntimeRelativeDamageStatModifier(const DamageStatModifier& source)
{
    if (source.GetModifierType() != ModifierType::Relative) {
        engine::Log::Error("Wrong source modifier type! Create runtime modifier with default value");
        return;
    }
    // The percent is a change, not a share: 25 gives 1.25, -100 gives 0.
    _multiplier = source.RelativeValue() / 100.0f + 1.0f;
}

} // namespace gridhold
