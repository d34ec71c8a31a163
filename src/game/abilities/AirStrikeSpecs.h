#pragma once

namespace gridhold {

// An air strike's values with the bought research applied.
struct AirStrikeSpecs {
    // Of each bomb.
    float Damage = 0.0f;
    // Blast radius of each bomb.
    float Range = 0.0f;
};

} // namespace gridhold
