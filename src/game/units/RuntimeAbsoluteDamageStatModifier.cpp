/*
 * Reads the fixed amount that an absolute damage modifier adds to a value.
 */
#include "game/units/RuntimeAbsoluteDamageStatModifier.h"

#include "content/research/DamageStatModifier.h"
#include "engine/core/Log.h"

namespace gridhold {

RuntimeAbsoluteDamageStatModifier::RuntimeAbsoluteDamageStatModifier(const DamageStatModifier& source)
{
    if (source.GetModifierType() != ModifierType::Absolute) {
        engine::Log::Error("Wrong source modifier type! Create runtime modifier with default value");
        // Leaves the member's initial 0, so applying this modifier returns the value unchanged.
        return;
    }
    _delta = source.AbsoluteValue();
}

} // namespace gridhold
