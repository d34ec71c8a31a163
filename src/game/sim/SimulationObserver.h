#pragma once

namespace gridhold::engine {
class Engine;
}

namespace gridhold {

struct SimulationOptions;
class Gameplay;
class GameplayPresentation;
class HeadlessSceneLoader;
class LevelWorld;
class Map;
class UnitsPool;

// A running level as whoever watches or drives the run sees it.
struct SimulationFrame {
    engine::Engine& Engine;
    GameplayPresentation& Presentation;
    LevelWorld& World;
    Gameplay& Play;
    Map& Battlefield;
    UnitsPool& Pool;
    // Where the level asked to go (a restart, the menus).
    const HeadlessSceneLoader& SceneRequests;
};

// Watches or drives a headless run frame by frame: a recorder of the game's inputs, a replay
// feeding recorded ones, a monkey pressing at random. Each hook does nothing unless overridden.
class SimulationObserver {
public:
    virtual ~SimulationObserver() = default;

    // The level is built and a bot, if any, is in place: the engine's input source is final.
    virtual void Started(const SimulationFrame& /*frame*/, const SimulationOptions& /*options*/) {}
    // Before each frame, before the bot; false ends the run there.
    virtual bool BeforeFrame(const SimulationFrame& /*frame*/) { return true; }
    virtual void AfterFrame(engine::Engine& /*engine*/) {}
    // The run is over (the level ended, the time ran out or BeforeFrame stopped it).
    virtual void Ended(engine::Engine& /*engine*/) {}
    // True when the level's end does not end the run, so its end menus can be played: only
    // BeforeFrame and the time limits end it then.
    virtual bool PlaysPastTheEnd() const { return false; }
};

} // namespace gridhold
