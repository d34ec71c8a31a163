#pragma once

#include "engine/core/Event.h"

namespace gridhold {

class Ability;

// The cooldown of one ability in a level. A new timer has the whole cooldown still to run, so
// no ability can be used the moment a level starts.
class AbilityTimer {
public:
    explicit AbilityTimer(const Ability& ability);

    engine::Event<> OnFinished;
    // Raised whenever the timer is restarted or its value is set.
    engine::Event<> OnReset;

    const Ability& GetAbility() const { return *_ability; }
    bool IsFinished() const { return _isFinished; }
    // Seconds of cooldown elapsed.
    float CurrentValue() const { return _currentValue; }
    // Capped at the cooldown; the timer runs again from there.
    void SetCurrentValue(float value);
    // The cooldown's length in seconds.
    float Timeout() const { return _value; }
    // From 0 (just used) to 1 (ready).
    float Progress() const;

    void Tick(float deltaTime);
    void Reset(float initialValue);

private:
    const Ability* _ability;
    float _currentValue = 0.0f;
    float _value;
    bool _isFinished = false;
};

} // namespace gridhold
