#pragma once

#include "game/common/GameplayObject.h"

namespace gridhold {

// Base of the scene object that carries out one use of a booster. While registered, the units
// registry updates it every fixed step.
class BoosterBaseController : public GameplayObject {
public:
    // Most boosters act once, when applied, and have nothing to do per step.
    virtual void UpdateBooster() {}
    virtual void Respawn() = 0;
};

} // namespace gridhold
