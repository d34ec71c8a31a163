#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace gridhold::frontend {

// How the particles of a named effect look and move. Effects are named by the game
// ("enemy_explosion_medium", "hit_sparks", "tank_exhaust"); the words in the name choose the
// family, and "small", "medium" and "large" its size, so new effect names need no code.
struct ParticleLook {
    enum class Shape { Soft, Spark };

    Shape Form = Shape::Soft;
    engine::Color StartColor;
    engine::Color EndColor;
    // World units.
    float StartSize = 0.2f;
    float EndSize = 0.4f;
    float MinSpeed = 0.5f;
    float MaxSpeed = 1.5f;
    // Seconds of game time.
    float Lifetime = 0.6f;
    // Particles per second while the system plays continuously.
    float Rate = 0.0f;
    // Speeds slow by this share per second.
    float Drag = 2.0f;

    static ParticleLook ForEffect(std::string_view effectName);
};

} // namespace gridhold::frontend
