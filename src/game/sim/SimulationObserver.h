#pragma once

namespace gridhold::engine {
class Engine;
}

namespace gridhold {

struct SimulationOptions;

// Watches or drives a headless run frame by frame: a recorder of the game's inputs, or a replay
// feeding recorded ones.
class SimulationObserver {
public:
    virtual ~SimulationObserver() = default;

    // The level is built and a bot, if any, is in place: the engine's input source is final.
    virtual void Started(engine::Engine& engine, const SimulationOptions& options) = 0;
    // Before each frame; false ends the run there.
    virtual bool BeforeFrame(engine::Engine& engine) = 0;
    virtual void AfterFrame(engine::Engine& engine) = 0;
    // The run is over (the level ended, the time ran out or BeforeFrame stopped it).
    virtual void Ended(engine::Engine& engine) = 0;
};

} // namespace gridhold
