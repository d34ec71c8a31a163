#pragma once

#include "game/common/GameplayObject.h"

namespace gridhold {

// Base of the scene object that carries out one use of an ability. While registered, the units
// registry updates it every fixed step.
class AbilityBaseController : public GameplayObject {
public:
    virtual void UpdateAbility() = 0;
    // Returns to the idle state.
    virtual void Respawn() = 0;
};

} // namespace gridhold
