#pragma once

#include "content/Enums.h"

#include <string>

namespace gridhold {

enum class ProjectileKind { Simple, Rocket, Penetrative };

template <>
struct EnumNames<ProjectileKind> {
    static constexpr auto Values = std::to_array<std::pair<ProjectileKind, std::string_view>>(
        {{ProjectileKind::Simple, "Simple"}, {ProjectileKind::Rocket, "Rocket"}, {ProjectileKind::Penetrative, "Penetrative"}});
};

// The look and flight of a projectile template a tower fires: a homing bullet, a homing rocket
// or a bullet that passes through enemies.
struct ProjectileConfig {
    std::string Template;
    ProjectileKind Kind = ProjectileKind::Simple;
    // Map units per second.
    float Speed = 10.0f;
    // Arrival tolerance at the last seen target point; the hit radius of a penetrating bullet.
    float BulletRadius = 0.1f;
    std::string Sprite;
    bool Trail = true;
    std::string ExplosionEffectName = "bullet_explosion";
    // The explosion emits as many particles as the shot's damage, else ExplosionParticlesCount.
    bool UseDamageAsCount = true;
    int ExplosionParticlesCount = 0;
};

} // namespace gridhold
