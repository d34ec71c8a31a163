#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

#include <span>
#include <string>
#include <vector>

namespace gridhold::engine {

// Particles emitted at once, at the place and turn the system had then.
struct ParticleBurst {
    Vector3 Position;
    float Rotation = 0.0f;
    int Count = 0;
};

// A named particle effect ("enemy_explosion_medium"). The effect's look belongs to the front end;
// the system records what the game asked for: bursts of particles and whether it plays
// continuously.
class ParticleSystem : public Renderer {
public:
    const std::string& GetEffect() const { return _effect; }
    void SetEffect(std::string effect) { _effect = std::move(effect); }

    // Emits `count` particles at once from where the system is now.
    void Emit(int count);
    // Every particle emitted since the system was made.
    long long GetEmittedCount() const { return _emittedCount; }
    // The bursts emitted in the current frame, for the front end to draw after it.
    std::span<const ParticleBurst> GetBursts() const;

    // Continuous emission, as the effect defines it.
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    // Turn, in radians, and lifetime, in seconds, of the particles emitted from now on (tracks
    // and footprints line up with the vehicle that leaves them).
    float GetStartRotation() const { return _startRotation; }
    void SetStartRotation(float radians) { _startRotation = radians; }
    float GetStartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }

private:
    std::string _effect;
    std::vector<ParticleBurst> _bursts;
    // Frame the recorded bursts belong to; older ones are dropped by the next emission.
    long long _burstFrame = -1;
    long long _emittedCount = 0;
    bool _playing = false;
    float _startRotation = 0.0f;
    float _startLifetime = 1.0f;
};

} // namespace gridhold::engine
