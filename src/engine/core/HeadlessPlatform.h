#pragma once

#include "engine/core/Platform.h"
#include "engine/core/Time.h"

#include <functional>

namespace gridhold::engine {

// Runs the game with no window and no sound: every frame lasts the same fixed time, so a run is
// reproducible and as fast as the processor allows.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(double frameSeconds = Time::FixedStep) : _frameSeconds(frameSeconds) {}

    double NextFrameSeconds() override { return _frameSeconds; }
    bool PumpEvents(Engine&) override { return !_quitRequested; }
    void Present(Engine&) override {}

    void RequestQuit() { _quitRequested = true; }

    void RunFrames(Engine& engine, int frames);
    // Runs until the condition holds or `maxFrames` have run; returns whether it held.
    bool RunUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames);
    // Runs frames covering `seconds` of real time.
    void RunSeconds(Engine& engine, double seconds);

private:
    double _frameSeconds;
    bool _quitRequested = false;
};

} // namespace gridhold::engine
