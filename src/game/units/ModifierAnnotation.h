#pragma once

#include "content/Enums.h"

#include <optional>
#include <string>

namespace gridhold {

// Authoring metadata of one value of a research modifier (its absolute or its relative value):
// the unit text an editor shows beside it and the bounds it offers. The game never clamps with
// them.
class ModifierAnnotation {
public:
    static ModifierAnnotation Suffix(ModifierType target, std::string suffixLabel);
    static ModifierAnnotation WithMin(ModifierType target, std::string suffixLabel, float min);
    static ModifierAnnotation WithMax(ModifierType target, std::string suffixLabel, float max);
    // A range whose minimum is not below its maximum is kept as given and logged.
    static ModifierAnnotation WithRange(ModifierType target, std::string suffixLabel, float min, float max);

    ModifierType Target() const { return _target; }
    const std::string& SuffixLabel() const { return _suffixLabel; }
    std::optional<float> Min() const { return _min; }
    std::optional<float> Max() const { return _max; }

private:
    ModifierAnnotation(ModifierType target, std::string suffixLabel, std::optional<float> min,
                       std::optional<float> max);

    ModifierType _target;
    std::string _suffixLabel;
    std::optional<float> _min;
    std::optional<float> _max;
};

} // namespace gridhold
