#pragma once

#include "engine/scene/Component.h"

namespace gridhold {
class UnitsManager;
}

namespace gridhold::bench {

// Runs the registry's loop every fixed step, as the level controller does while a level plays.
class FixedStepDriver : public engine::Component {
public:
    explicit FixedStepDriver(UnitsManager& units) : _units(&units) {}

protected:
    void OnFixedUpdate() override;

private:
    UnitsManager* _units;
};

} // namespace gridhold::bench
