/*
 * Angle arithmetic in degrees, where stepping and comparing share one signed shorter turn.
 */
#include "game/towers/Heading.h"

#include <cmath>
#include <numbers>

namespace gridhold {

namespace {

// The signed shorter turn from `current` to `target`, in -180..180.
float DeltaAngle(float current, float target)
{
    // The remainder keeps its sign, hence the lift: 350 to 10 gives -340, then 20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    return delta > 180.0f ? delta - 360.0f : delta;
}

} // namespace

float Heading::Towards(engine::Vector2 direction)
{
    // Negating x makes left (-1, 0) 90 degrees; right gives -90, lifted to 270.
    const float degrees = std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

float Heading::MoveTowards(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The result may pass 360 or fall below 0; DeltaAngle wraps it on the next call.
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

float Heading::Difference(float a, float b)
{
    return std::fabs(DeltaAngle(a, b));
}

} // namespace gridhold
