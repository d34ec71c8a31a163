#pragma once

#include <cstdint>

namespace gridhold::engine {
class Engine;
}

namespace gridhold {

// The hash of everything in a running level that can change a later step: the clock and the
// random state, every waiting routine, the running tweens, and every scene object of the loaded
// scenes in tree order (its transform and active flags, and for the rules' components their
// own state: units, projectiles, towers, map objects, waves, abilities, boosters, money and
// lives), and the boosters left in the campaign's stock. The interface and the camera are left out: they follow the screen, not the rules, so
// the hash does not depend on the screen's shape.
//
// Values are read through public accessors in a fixed order; no pointer or address goes in.
class FullStateHash {
public:
    static std::uint64_t Of(engine::Engine& engine);
};

} // namespace gridhold
