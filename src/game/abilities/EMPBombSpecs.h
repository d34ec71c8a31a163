#pragma once

namespace gridhold {

// An EMP bomb's values with the bought research applied.
struct EMPBombSpecs {
    float Cooldown = 0.0f;
    // Fuse seconds.
    float Timer = 0.0f;
    // Firearm damage.
    float Damage = 0.0f;
    float Range = 0.0f;
    // Energy damage, which breaks shields.
    float ShieldDamage = 0.0f;
    // Seconds hit enemies stay frozen.
    float FreezingDuration = 0.0f;
};

} // namespace gridhold
