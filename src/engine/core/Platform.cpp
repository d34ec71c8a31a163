/*
 * Pumps input before each tick and presents after it, so a stop ends the loop before another frame
 * runs.
 */
#include "engine/core/Platform.h"

#include "engine/scene/Engine.h"

namespace gridhold::engine {

void Platform::Run(Engine& engine)
{
    while (PumpEvents(engine)) {
        engine.Tick(NextFrameSeconds());
        Present(engine);
    }
}

} // namespace gridhold::engine
