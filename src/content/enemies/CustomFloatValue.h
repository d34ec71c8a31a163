#pragma once

#include "content/Enums.h"

namespace gridhold {

// A number that follows the chosen difficulty (enemy health and shield).
class CustomFloatValue {
public:
    CustomFloatValue() = default;
    CustomFloatValue(float easyValue, float normalValue, float hardValue, float hardcoreValue)
        : _easyValue(easyValue), _normalValue(normalValue), _hardValue(hardValue), _hardcoreValue(hardcoreValue)
    {
    }

    // The value of the difficulty; 0 for a number outside the enumeration.
    float GetValue(DifficultyLevel difficultyLevel) const;

private:
    float _easyValue = 0.0f;
    float _normalValue = 0.0f;
    float _hardValue = 0.0f;
    float _hardcoreValue = 0.0f;
};

} // namespace gridhold
