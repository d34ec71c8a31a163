#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gridhold::engine {
class Node;
}

namespace gridhold {

// Scenery that turns slowly for ever (radar dishes, windmill blades), one way or the other.
class LoopObjectRotation : public engine::Component {
public:
    // Degrees per second of game time.
    static constexpr float TurnSpeed = 1.0f;

    LoopObjectRotation(std::vector<engine::Node*> nodes, bool syncRotation)
        : _nodes(std::move(nodes)), _syncRotation(syncRotation)
    {
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<engine::Node*> _nodes;
    bool _syncRotation;
    float _speed = 0.0f;
};

} // namespace gridhold
