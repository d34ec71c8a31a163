/*
 * Turns a body's rotation into the start rotation of its mark particles.
 */
#include "game/enemies/MarkAlignment.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace gridhold {

float MarkAlignment::StartRotation(float bodyDegrees)
{
    // Particle turns run the other way round from node turns.
    float angle = std::fmod(bodyDegrees, 360.0f);
    // std::fmod keeps the sign, so -90 becomes 270 here and ends as a quarter turn, about 1.57
    // radians.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    return (360.0f - angle) * (std::numbers::pi_v<float> / 180.0f);
}

// Without a body the systems keep their rotation.
void MarkAlignment::Align(std::span<engine::ParticleSystem* const> systems, const engine::Node* body)
{
    if (body == nullptr) {
        return;
    }
    const float rotation = StartRotation(body->GetRotation());
    for (engine::ParticleSystem* system : systems) {
        system->SetStartRotation(rotation);
    }
}

} // namespace gridhold
