#pragma once

#include "content/units/ProjectileConfig.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace gridhold {

enum class GunBarrelKind { Simple, SimpleDouble, Rocket, Penetrative };

template <>
struct EnumNames<GunBarrelKind> {
    static constexpr auto Values = std::to_array<std::pair<GunBarrelKind, std::string_view>>(
        {{GunBarrelKind::Simple, "Simple"}, {GunBarrelKind::SimpleDouble, "SimpleDouble"},
         {GunBarrelKind::Rocket, "Rocket"}, {GunBarrelKind::Penetrative, "Penetrative"}});
};

// One barrel of a gun tower level: what it fires and where on the turning body it sits.
struct GunBarrelConfig {
    GunBarrelKind Kind = GunBarrelKind::Simple;
    // Template id of a projectile the unit describes.
    std::string Projectile;
    // Offset of the muzzle from the body's centre, in the body's frame (up is the firing line).
    engine::Vector2 Position;
    bool EmitParticles = true;
    int ParticlesCount = 5;
    // A double barrel that does not emit on its own muzzle sparkles on each of these instead.
    std::vector<engine::Vector2> SparklePositions;
    int MultipleParticlesCount = 3;

    // The projectile kind the barrel fires.
    constexpr ProjectileKind FiredKind() const
    {
        switch (Kind) {
        case GunBarrelKind::Rocket: return ProjectileKind::Rocket;
        case GunBarrelKind::Penetrative: return ProjectileKind::Penetrative;
        case GunBarrelKind::Simple:
        case GunBarrelKind::SimpleDouble: return ProjectileKind::Simple;
        }
        return ProjectileKind::Simple;
    }
};

} // namespace gridhold
