#pragma once

#include "content/Enums.h"

namespace gridhold {

// The values of a booster's scene object: research never changes them. Each kind reads only
// its own fields.
struct BoosterControllerConfig {
    BoosterKind Kind = BoosterKind::Bomb;
    // Bombs: firearm damage to everything in range (the EMP deals none).
    float Damage = 0.0f;
    // Bombs: blast radius in world units, edge included.
    float Range = 0.0f;
    // Bombs: fuse seconds.
    float Timer = 0.0f;
    // EMP: seconds hit enemies stay frozen.
    float Duration = 0.0f;
    int LifesToAdd = 5;
    int MoneyToAdd = 100;
};

} // namespace gridhold
