#pragma once

#include "engine/core/Vector.h"

namespace gridhold {

// Headings of turrets and rockets: degrees about the view axis, 0 pointing up the map, growing
// counterclockwise, as node rotations are.
struct Heading {
    // What turrets and rockets turn per second.
    static constexpr float TurnSpeed = 360.0f;

    // The heading that turns the up direction onto `direction`, in 0..360.
    static float Towards(engine::Vector2 direction);
    // From `current` towards `target` the shorter way round, by at most `maxDelta`; the target
    // itself once it is closer than that.
    static float MoveTowards(float current, float target, float maxDelta);
    // The angle between two headings, the shorter way round: 0..180.
    static float Difference(float a, float b);
};

} // namespace gridhold
