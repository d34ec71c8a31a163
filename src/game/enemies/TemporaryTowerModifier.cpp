/*
 * Runs a multiplier that Set starts, ProcessTimers counts down and Reset returns to the neutral 1.
 */
#include "game/enemies/TemporaryTowerModifier.h"

namespace gridhold {

void TemporaryTowerModifier::Set(float value, float timer)
{
    _modifierValue = value;
    _timerValue = timer;
    _isActive = true;
}

void TemporaryTowerModifier::ProcessTimers(float deltaTime)
{
    if (!_isActive) {
        return;
    }
    _timerValue -= deltaTime;
    if (_timerValue <= 0.0f) {
        // Reset runs before the callback, so a Set made inside the callback is kept.
        Reset();
        if (_onFinished) {
            _onFinished();
        }
    }
}

void TemporaryTowerModifier::Reset()
{
    _isActive = false;
    _modifierValue = 1.0f;
    _timerValue = 0.0f;
}

} // namespace gridhold
