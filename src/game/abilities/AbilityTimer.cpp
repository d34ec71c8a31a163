/*
 * Counts elapsed seconds up to the cooldown, raising OnFinished once on arrival; Tick then does
 * nothing until Reset or SetCurrentValue restarts it.
 */
#include "game/abilities/AbilityTimer.h"

#include "content/abilities/Ability.h"

#include <algorithm>

namespace gridhold {

AbilityTimer::AbilityTimer(const Ability& ability) : _ability(&ability), _value(ability.Cooldown()) {}

// Even a full value leaves the timer unfinished until the next Tick: with a cooldown of 20,
// setting 25 stores 20.
void AbilityTimer::SetCurrentValue(float value)
{
    _currentValue = std::min(value, _value);
    _isFinished = false;
    OnReset.Raise();
}

float AbilityTimer::Progress() const
{
    // A cooldown of zero has nothing to wait for.
    return _value > 0.0f ? _currentValue / _value : 1.0f;
}

void AbilityTimer::Tick(float deltaTime)
{
    if (_isFinished) {
        return;
    }
    _currentValue += deltaTime;
    if (_value <= _currentValue) {
        _currentValue = _value;
        _isFinished = true;
        OnFinished.Raise();
    }
}

void AbilityTimer::Reset(float initialValue)
{
    _currentValue = initialValue;
    _isFinished = false;
    OnReset.Raise();
}

} // namespace gridhold
