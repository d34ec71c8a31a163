/*
 * Picks the stored number that belongs to a difficulty.
 */
#include "content/enemies/CustomFloatValue.h"

namespace gridhold {

float CustomFloatValue::GetValue(DifficultyLevel difficultyLevel) const
{
    switch (difficultyLevel) {
    case DifficultyLevel::Easy: return _easyValue;
    case DifficultyLevel::Normal: return _normalValue;
    case DifficultyLevel::Hard: return _hardValue;
    case DifficultyLevel::Hardcore: return _hardcoreValue;
    }
    // Every case above returns, so this is reached only by a number without a case, which a newly
    // added difficulty would also be.
    return 0.0f;
}

} // namespace gridhold
