#include "engine/core/Time.h"

#include <algorithm>

namespace gridhold::engine {

int Time::BeginFrame(double unscaledSeconds)
{
    unscaledSeconds = std::clamp(unscaledSeconds, 0.0, MaximumFrameTime);
    ++_frameCount;
    _unscaledDeltaTime = unscaledSeconds;
    _unscaledTime += unscaledSeconds;
    _deltaTime = unscaledSeconds * _timeScale;
    _gameTime += _deltaTime;
    _fixedAccumulator += _deltaTime;
    // A tiny tolerance so that frames of exactly one step never lose a step to rounding.
    constexpr double epsilon = 1e-9;
    int steps = 0;
    while (_fixedAccumulator + epsilon >= FixedStep * (steps + 1)) {
        ++steps;
    }
    return steps;
}

void Time::CompleteFixedStep()
{
    _fixedAccumulator -= FixedStep;
    if (_fixedAccumulator < 0.0) {
        _fixedAccumulator = 0.0;
    }
    _inFixedStep = false;
    _fixedTime += FixedStep;
    ++_fixedStepCount;
}

} // namespace gridhold::engine
