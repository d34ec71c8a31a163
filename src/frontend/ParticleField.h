#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "frontend/ParticleLook.h"

#include <cstdint>
#include <map>
#include <vector>

namespace gridhold::engine {
class ParticleSystem;
}

namespace gridhold::frontend {

// The particles on screen. The game only says "emit N of effect X here" (or "this effect plays");
// the field gives each particle its motion and look, and ages them in game time, so a paused
// game freezes its explosions. It draws its own random numbers: the game's seeded ones must
// not depend on whether a window is open.
class ParticleField {
public:
    struct Particle {
        engine::Vector2 Position;
        engine::Vector2 Velocity;
        float Age = 0.0f;
        float Lifetime = 1.0f;
        float Rotation = 0.0f;
        ParticleLook::Shape Form = ParticleLook::Shape::Soft;
        engine::Color StartColor;
        engine::Color EndColor;
        float StartSize = 0.1f;
        float EndSize = 0.1f;
        float Drag = 0.0f;
        // Drawing order of the system that emitted it.
        int Layer = 0;
        int Order = 0;

        float Progress() const { return Age / Lifetime; }
        engine::Color CurrentColor() const;
        float CurrentSize() const;
    };

    // The most particles alive at once; the oldest make way beyond it.
    static constexpr std::size_t Capacity = 8192;

    // Emits the system's bursts of this frame and its continuous emission for `deltaTime`.
    void Collect(const engine::ParticleSystem& system, int layer, float deltaTime);
    void Emit(const ParticleLook& look, engine::Vector3 position, float rotation, int count, int layer, int order);
    // Ages and moves every particle; called once per frame after collecting.
    void Advance(float deltaTime);

    const std::vector<Particle>& Particles() const { return _particles; }

private:
    float NextUnit();

    std::vector<Particle> _particles;
    std::map<const engine::ParticleSystem*, float> _pendingEmission;
    std::map<const engine::ParticleSystem*, float> _seenThisFrame;
    std::uint32_t _random = 0x9e3779b9u;
};

} // namespace gridhold::frontend
