/*
 * Turns emission requests into moving, fading particles. In each frame Collect adds a system's
 * bursts and continuous output through Emit, and afterwards Advance moves, ages and removes
 * particles. The order matters: Collect marks the emitters it saw, and Advance drops the carried
 * fractions of the unmarked ones and clears the marks. Particles stay in the vector in order of
 * emission, so the front one is the oldest.
 */
#include "frontend/ParticleField.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace gridhold::frontend {

engine::Color ParticleField::Particle::CurrentColor() const
{
    // Advance removes a particle once Age reaches Lifetime, so t is below 1 after each step.
    const float t = Progress();
    return {std::lerp(StartColor.r, EndColor.r, t), std::lerp(StartColor.g, EndColor.g, t),
            std::lerp(StartColor.b, EndColor.b, t), std::lerp(StartColor.a, EndColor.a, t)};
}

float ParticleField::Particle::CurrentSize() const
{
    return std::lerp(StartSize, EndSize, Progress());
}

float ParticleField::NextUnit()
{
    // xorshift32: cheap, and independent of the game's own random source.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The low 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    // The state must not be zero, or it would stay zero.
    return static_cast<float>(_random & 0xffffffu) / static_cast<float>(0x1000000);
}

void ParticleField::Collect(const engine::ParticleSystem& system, int layer, float deltaTime)
{
    const ParticleLook look = ParticleLook::ForEffect(system.GetEffect());
    for (const engine::ParticleBurst& burst : system.GetBursts()) {
        Emit(look, burst.Position, burst.Rotation, burst.Count, layer, system.GetSortingOrder());
    }
    // The bursts above go out even when the system is stopped or time stands still; only the
    // continuous part ends here.
    if (!system.IsPlaying() || look.Rate <= 0.0f || deltaTime <= 0.0f) {
        return;
    }
    float& pending = _pendingEmission[&system];
    pending += look.Rate * deltaTime;
    _seenThisFrame[&system] = 0.0f;
    // Whole particles go out and the rest waits: starting from 0, a rate of 10 over 0.25 s gives
    // 2.5, so two now and 0.5 carried over.
    const int count = static_cast<int>(pending);
    pending -= static_cast<float>(count);
    if (count > 0) {
        const auto& node = system.GetNode();
        Emit(look, node.GetPosition(), node.GetRotation(), count, layer, system.GetSortingOrder());
    }
}

void ParticleField::Emit(const ParticleLook& look, engine::Vector3 position, float rotation, int count, int layer, int order)
{
    for (int i = 0; i < count; ++i) {
        if (_particles.size() >= Capacity) {
            _particles.erase(_particles.begin());
        }
        const float angle = NextUnit() * 6.2831853f;
        const float speed = std::lerp(look.MinSpeed, look.MaxSpeed, NextUnit());
        Particle particle;
        particle.Position = position.XY();
        particle.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // Between 70 and 100 percent of the look's lifetime, so particles emitted together do not
        // all vanish together.
        particle.Lifetime = look.Lifetime * std::lerp(0.7f, 1.0f, NextUnit());
        // Sparks fly along their direction; soft puffs keep the emitter's turn.
        particle.Rotation = look.Form == ParticleLook::Shape::Spark ? 90.0f - angle * 57.29578f : rotation;
        particle.Form = look.Form;
        particle.StartColor = look.StartColor;
        particle.EndColor = look.EndColor;
        particle.StartSize = look.StartSize * std::lerp(0.8f, 1.2f, NextUnit());
        particle.EndSize = look.EndSize;
        particle.Drag = look.Drag;
        particle.Layer = layer;
        particle.Order = order;
        _particles.push_back(particle);
    }
}

void ParticleField::Advance(float deltaTime)
{
    // Emitters that stopped playing or went away drop their fraction of a particle.
    std::erase_if(_pendingEmission, [this](const auto& entry) { return !_seenThisFrame.contains(entry.first); });
    _seenThisFrame.clear();
    if (deltaTime <= 0.0f) {
        return;
    }
    for (Particle& particle : _particles) {
        particle.Age += deltaTime;
        particle.Position += particle.Velocity * deltaTime;
        // Slowed after the move. With a drag of 4, a step of 0.05 s keeps 0.8 of the speed; from
        // 0.25 s on, the clamp stops the particle instead of reversing it.
        particle.Velocity = particle.Velocity * std::max(0.0f, 1.0f - particle.Drag * deltaTime);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

} // namespace gridhold::frontend
