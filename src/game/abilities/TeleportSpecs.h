#pragma once

namespace gridhold {

// A teleport field's values with the bought research applied.
struct TeleportSpecs {
    float Cooldown = 0.0f;
    // Seconds the field stays.
    float Duration = 0.0f;
    // Kept with the research; the field deals no damage.
    float Damage = 0.0f;
};

} // namespace gridhold
