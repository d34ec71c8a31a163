/*
 * Builds the unit text and optional bounds shown for a modifier's value; the private constructor
 * leaves the four named factories as the way to state which bounds exist.
 */
#include "game/units/ModifierAnnotation.h"

#include "engine/core/Log.h"

namespace gridhold {

ModifierAnnotation::ModifierAnnotation(ModifierType target, std::string suffixLabel, std::optional<float> min,
                                       std::optional<float> max)
    : _target(target), _suffixLabel(std::move(suffixLabel)), _min(min), _max(max)
{
}

// An empty optional means no bound on that side, which differs from a bound of 0.
ModifierAnnotation ModifierAnnotation::Suffix(ModifierType target, std::string suffixLabel)
{
    return {target, std::move(suffixLabel), std::nullopt, std::nullopt};
}

ModifierAnnotation ModifierAnnotation::WithMin(ModifierType target, std::string suffixLabel, float min)
{
    return {target, std::move(suffixLabel), min, std::nullopt};
}

ModifierAnnotation ModifierAnnotation::WithMax(ModifierType target, std::string suffixLabel, float max)
{
    return {target, std::move(suffixLabel), std::nullopt, max};
}

ModifierAnnotation ModifierAnnotation::WithRange(ModifierType target, std::string suffixLabel, float min, float max)
{
    // Equal bounds are reported as well, since they leave no room for a choice: 5 and 5 logs, 5
    // and 6 does not. The annotation is returned either way.
    if (min >= max) {
        engine::Log::Error("Range modifier error: Min>=Max : {0}>={1}", min, max);
    }
    return {target, std::move(suffixLabel), min, max};
}

} // namespace gridhold
