#pragma once

#include <span>

namespace gridhold::engine {
class Node;
class ParticleSystem;
}

namespace gridhold {

// Marks a vehicle leaves on the ground (tracks, tyre marks, footprints) start turned like it.
class MarkAlignment {
public:
    // The particles' start turn in radians for a body turned `bodyDegrees` about the view axis.
    static float StartRotation(float bodyDegrees);
    static void Align(std::span<engine::ParticleSystem* const> systems, const engine::Node* body);
};

} // namespace gridhold
