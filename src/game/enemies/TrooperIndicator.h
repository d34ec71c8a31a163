#pragma once

#include "game/map/HealthBar.h"

namespace gridhold::engine {
class Node;
}

namespace gridhold {

// The share of troopers still on board a carrier.
class TrooperIndicator : public HealthBar {
public:
    explicit TrooperIndicator(engine::Node& inner) : _inner(&inner) {}

    void SetValue(float value);

private:
    engine::Node* _inner;
};

} // namespace gridhold
