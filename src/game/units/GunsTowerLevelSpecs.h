#pragma once

#include "game/units/RuntimeDamageModifierSettings.h"
#include "game/units/TowerLevelSpecs.h"

namespace gridhold {

class GunTowerLevel;
class GunTowerUpgrade;

struct GunsTowerLevelSpecs : TowerLevelSpecs {
    int Health = 0;
    float Damage = 0.0f;
    bool CustomDamageSettings = false;
    RuntimeDamageModifierSettings DamageModifierSettings;
    // Shots per minute.
    float Firerate = 1.0f;
    float Range = 0.0f;
    float HighTileRangeMultiplier = 1.0f;
    bool SplashDamage = false;
    float SplashDamageRange = 0.0f;
    bool Penetration = false;
    int PenetrationCount = 0;

    GunsTowerLevelSpecs() = default;
    explicit GunsTowerLevelSpecs(const GunTowerLevel& level);

    // Every enabled modifier of the upgrade but the build price, in field order.
    void ApplyUpgrade(const GunTowerUpgrade& upgrade);
};

} // namespace gridhold
