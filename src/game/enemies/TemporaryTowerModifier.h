#pragma once

#include <functional>

namespace gridhold {

// A timed multiplier an enemy carries: a laser mark on its damage intake, a Tesla slow or an
// EMP stun on its speed. When the time is up it goes back to 1 and reports it.
class TemporaryTowerModifier {
public:
    explicit TemporaryTowerModifier(std::function<void()> onFinished) : _onFinished(std::move(onFinished)) {}

    bool IsActive() const { return _isActive; }
    float ModifierValue() const { return _modifierValue; }
    float TimerValue() const { return _timerValue; }

    // A new value replaces a running one, timer included.
    void Set(float value, float timer);
    // Counts one step of `deltaTime` down; at 0 the modifier ends and reports it.
    void ProcessTimers(float deltaTime);
    // Ends the modifier without reporting it.
    void Reset();

private:
    bool _isActive = false;
    float _modifierValue = 1.0f;
    float _timerValue = 0.0f;
    std::function<void()> _onFinished;
};

} // namespace gridhold
