/*
 * Turns an authored damage modifier into the runtime object that does its arithmetic, choosing the
 * class by the modifier's type.
 */
#include "game/units/IRuntimeStatModifier.h"

#include "content/research/DamageStatModifier.h"
#include "engine/core/Log.h"
#include "game/units/RuntimeAbsoluteDamageStatModifier.h"
#include "game/units/RuntimeRelativeDamageStatModifier.h"

namespace gridhold {

std::unique_ptr<IRuntimeStatModifier> GetRuntimeModifier(const DamageStatModifier& source)
{
    switch (source.GetModifierType()) {
    case ModifierType::Absolute: return std::make_unique<RuntimeAbsoluteDamageStatModifier>(source);
    case ModifierType::Relative: return std::make_unique<RuntimeRelativeDamageStatModifier>(source);
    }
    // Reached only by a value that is neither enumerator, as both cases return; callers must cope
    // with the null.
    engine::Log::Error("Can't create runtime modifier!");
    return nullptr;
}

} // namespace gridhold
