#pragma once

namespace gridhold::engine {

class Engine;

// What runs the frame loop: it says how long each frame lasted, whether the player asked to
// quit, and shows the frame. The desktop window and the headless runner implement it.
class Platform {
public:
    virtual ~Platform() = default;

    // Real seconds the frame that is about to run lasted.
    virtual double NextFrameSeconds() = 0;
    // Reads pending input; returns false once the application should stop.
    virtual bool PumpEvents(Engine& engine) = 0;
    virtual void Present(Engine& engine) = 0;

    // Runs frames until PumpEvents says stop.
    void Run(Engine& engine);
};

} // namespace gridhold::engine
