#pragma once

#include "game/map/HealthBar.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

// The health bar of a destructible map object.
class MapObjectHealthBar : public HealthBar {
public:
    explicit MapObjectHealthBar(engine::Node& healthInner) : _healthInner(&healthInner) {}

    // A fraction from 0 to 1.
    void SetHealth(float healthValue);

private:
    engine::Node* _healthInner;
};

} // namespace gridhold
