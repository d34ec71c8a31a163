#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace gridhold::engine {
class ParticleSystem;
}

namespace gridhold {

// Fires one particle effect: moves its particle system to a place and emits particles at once.
class FXEmitter {
public:
    FXEmitter(std::string name, engine::ParticleSystem& particleSystem) : _name(std::move(name)), _particleSystem(&particleSystem) {}

    const std::string& Name() const { return _name; }

    void Emit(engine::Vector3 position, int count);
    // Rotation in degrees about the view axis.
    void Emit(engine::Vector3 position, float rotation, int count);

private:
    std::string _name;
    engine::ParticleSystem* _particleSystem;
};

} // namespace gridhold
