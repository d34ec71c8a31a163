#pragma once

#include "content/units/LaserTowerUpgrade.h"
#include "content/units/TowerLevel.h"

namespace gridhold {

class LaserTowerLevel : public TowerLevel<LaserTowerUpgrade> {
public:
    int Health() const { return _health; }
    // Damage per second to each target.
    float Damage() const { return _damage; }
    float Range() const { return _range; }
    // Factor of the mark that makes armoured enemies take more firearm damage.
    float DamageModifier() const { return _damageModifier; }
    float DamageModifierDuration() const { return _damageModifierDuration; }
    int TargetsCount() const { return _targetsCount; }
    float HighTileRangeMultiplier() const { return _highTileRangeMultiplier; }

private:
    friend class UnitLoader;

    int _health = 0;
    float _damage = 0.0f;
    float _range = 0.0f;
    float _damageModifier = 0.0f;
    float _damageModifierDuration = 0.0f;
    int _targetsCount = 1;
    float _highTileRangeMultiplier = 1.2f;
};

} // namespace gridhold
