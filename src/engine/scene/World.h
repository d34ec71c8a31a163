#pragma once

namespace gridhold::engine {

// What the game keeps for everything one engine runs (the running level's registry, pools and
// choices). The engine only carries it, so components reach it through their engine rather than
// through process-wide state, and two engines can run two games side by side.
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;
};

} // namespace gridhold::engine
