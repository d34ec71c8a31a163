#pragma once

#include "content/Enums.h"
#include "content/enemies/CustomFloatValue.h"

#include <string>

namespace gridhold {

class Enemy;

// The combat values of an enemy's template: what the enemy behaviour of its kind reads when the
// pools build and respawn it. Health and shield follow the difficulty; nothing else does.
struct EnemyControllerConfig {
    EnemyKind Kind = EnemyKind::Car;
    float CollisionRadius = 0.25f;
    CustomFloatValue HealthSet;
    int DamageToBase = 1;
    bool CustomDamageMultipliers = false;
    float FirearmWeaponDamageMultiplier = 1.0f;
    float EnergyWeaponDamageMultiplier = 1.0f;
    bool HasShield = false;
    CustomFloatValue ShieldSet;
    float ShieldFirearmResistanceMultiplier = 5.0f;
    float ShieldEnergyDamageMultiplier = 6.0f;
    // Map units per second.
    float DefaultSpeed = 1.0f;
    EnemyArmorType ArmorType = EnemyArmorType::NoArmor;
    EnemyCategory Category = EnemyCategory::Trooper;
    int Reward = 0;
    bool SpawnUnitsAfterDeath = false;
    const Enemy* EnemyToSpawn = nullptr;
    int EnemiesToSpanwCount = 0;
    float EnemiesToSpanwDistanceDelta = 0.0f;
    bool HasDropPoint = false;
    const Enemy* EnemyToDrop = nullptr;
    int EnemiesToDropCount = 0;
    float InitialDropTime = 1.0f;
    float DeltaTimeToDropEnemies = 1.0f;
    float ReachBaseDespawnDelay = 0.0f;
    float DeathDespawnDelay = 0.0f;
    float TeleportDespawnDelay = 0.0f;
    bool PlayDeathAnimation = true;
    bool PlayDeathExplosionEffect = true;
    std::string ExplosionEffectName;
    int ExplosionParticlesCount = 100;
    // Tracked vehicles (tank, earthworm).
    float TrackIdleAnimationSpeed = 1.0f;
    float InitialTrailParticleLifetime = 0.0f;
    float TrailParticleLifeTime = 0.0f;
    // Aircraft.
    bool HasShadow = false;
    // Troop carriers (helicopter).
    int RewardPerTrooper = 0;
    int EarlyDestroyBonus = 0;

    EnemyType Type() const { return TypeOfKind(Kind); }
};

} // namespace gridhold
