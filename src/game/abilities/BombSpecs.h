#pragma once

namespace gridhold {

// A bomb's values with the bought research applied.
struct BombSpecs {
    // Fuse seconds.
    float Timer = 0.0f;
    float Damage = 0.0f;
    float Range = 0.0f;
    float Cooldown = 0.0f;
};

} // namespace gridhold
