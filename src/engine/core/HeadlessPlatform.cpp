/*
 * Steps the engine by a fixed frame length for a bounded number of frames.
 */
#include "engine/core/HeadlessPlatform.h"

#include "engine/scene/Engine.h"

#include <cmath>

namespace gridhold::engine {

void HeadlessPlatform::RunFrames(Engine& engine, int frames)
{
    for (int i = 0; i < frames && PumpEvents(engine); ++i) {
        engine.Tick(_frameSeconds);
    }
}

bool HeadlessPlatform::RunUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames)
{
    // Testing before each tick means a condition that already holds runs no frame; the last tick
    // is covered by the final test.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        engine.Tick(_frameSeconds);
    }
    return condition();
}

void HeadlessPlatform::RunSeconds(Engine& engine, double seconds)
{
    // Rounds up to whole frames: 0.05 seconds at 0.02 per frame is 2.5, so 3 run. The small
    // subtraction stops rounding noise above a whole number from adding a frame.
    RunFrames(engine, static_cast<int>(std::ceil(seconds / _frameSeconds - 1e-9)));
}

} // namespace gridhold::engine
