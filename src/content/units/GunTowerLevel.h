/*
 * Holds the firing values of one gun tower level on top of what TowerLevel keeps. UnitLoader, a
 * friend, fills the private fields, and other code reads them through const accessors that return
 * the stored values unchanged.
 */
#pragma once

#include "content/research/DamageModifierSettings.h"
#include "content/units/GunBarrelConfig.h"
#include "content/units/GunTowerUpgrade.h"
#include "content/units/TowerLevel.h"

namespace gridhold {

class GunTowerLevel : public TowerLevel<GunTowerUpgrade> {
public:
    float Damage() const { return _damage; }
    bool CustomDamageSetings() const { return _customDamageSetings; }
    // The reference is returned whether or not the custom flag is set, so a caller has to test the
    // flag itself.
    const DamageModifierSettings& GetDamageModifierSettings() const { return _damageModifierSettings; }
    // Shots per minute.
    float Firerate() const { return _firerate; }
    float HighTileRangeMultiplier() const { return _highTileRangeMultiplier; }
    bool SplashDamage() const { return _splashDamage; }
    float SplashDamageRange() const { return _splashDamageRange; }
    bool Penetration() const { return _penetration; }
    int PenetrationCount() const { return _penetrationCount; }
    // The barrels fire in turn, one shot each.
    const std::vector<GunBarrelConfig>& Barrels() const { return _barrels; }
    const std::string& ShotSound() const { return _shotSound; }

private:
    friend class UnitLoader;

    float _damage = 0.0f;
    bool _customDamageSetings = false;
    DamageModifierSettings _damageModifierSettings;
    // At the default of 1 shot per minute, shots are 60 seconds apart; a value of 120 means one
    // every half second.
    float _firerate = 1.0f;
    float _highTileRangeMultiplier = 1.2f;
    bool _splashDamage = false;
    float _splashDamageRange = 0.0f;
    // The flag and the count are stored separately: setting a count does not turn the flag on.
    bool _penetration = false;
    int _penetrationCount = 0;
    std::vector<GunBarrelConfig> _barrels;
    std::string _shotSound;
};

} // namespace gridhold
