#pragma once

namespace gridhold::engine {
class Node;
class SceneObject;
}

namespace gridhold {

// The shadow an aircraft casts on the ground.
class AircraftShadow {
public:
    static void Show(engine::SceneObject* shadow, bool shown);
    // The shadow turns with the aircraft's body.
    static void Follow(engine::SceneObject* shadow, const engine::Node* body);
};

} // namespace gridhold
