#pragma once

#include "game/common/GameplayObject.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

// One level of a tower: the look shown while the level is active and the body that turns
// towards targets. The tower kinds add what their levels fire with.
class TowerLevelController : public GameplayObject {
public:
    explicit TowerLevelController(engine::Node& towerBody) : _towerBody(&towerBody) {}

    engine::Node& TowerBody() const { return *_towerBody; }

private:
    engine::Node* _towerBody;
};

} // namespace gridhold
