#pragma once

namespace gridhold::engine {

// Frame clock of the engine. Game time is scaled by TimeScale (0 pauses it); unscaled time always
// runs. Simulation advances in fixed steps of game time.
class Time {
public:
    // 50 steps per game second: the rules' timings (cooldowns, spawn delays) are multiples of it.
    static constexpr double FixedStep = 0.02;
    // A frame longer than this (a hitch, a debugger stop) is treated as this long, so the
    // simulation never tries to catch up more than a third of a second at once.
    static constexpr double MaximumFrameTime = 1.0 / 3.0;

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    // Inside a fixed step this is the step length, as the rules expect.
    float DeltaTime() const { return static_cast<float>(_inFixedStep ? FixedStep : _deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    float FixedDeltaTime() const { return static_cast<float>(FixedStep); }
    double GameTime() const { return _gameTime; }
    double UnscaledTime() const { return _unscaledTime; }
    double FixedTime() const { return _fixedTime; }
    long long FrameCount() const { return _frameCount; }
    long long FixedStepCount() const { return _fixedStepCount; }
    // Scaled time owed to the next fixed steps.
    double FixedAccumulator() const { return _fixedAccumulator; }

    // Starts a frame that lasted `unscaledSeconds` of real time; returns how many fixed steps it owes.
    int BeginFrame(double unscaledSeconds);
    void BeginFixedStep() { _inFixedStep = true; }
    // Books one fixed step as done.
    void CompleteFixedStep();

private:
    float _timeScale = 1.0f;
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _gameTime = 0.0;
    double _unscaledTime = 0.0;
    double _fixedTime = 0.0;
    double _fixedAccumulator = 0.0;
    long long _frameCount = 0;
    long long _fixedStepCount = 0;
    bool _inFixedStep = false;
};

} // namespace gridhold::engine
