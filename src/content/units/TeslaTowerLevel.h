#pragma once

#include "content/units/TeslaTowerUpgrade.h"
#include "content/units/TowerLevel.h"

namespace gridhold {

class TeslaTowerLevel : public TowerLevel<TeslaTowerUpgrade> {
public:
    int Health() const { return _health; }
    // Damage per second to each target.
    float Damage() const { return _damage; }
    float Range() const { return _range; }
    // Speed ratio of an enemy while it is slowed by a hit.
    float SpeedModifier() const { return _speedModifier; }
    float SpeedModifierDuration() const { return _speedModifierDuration; }
    int TargetsCount() const { return _targetsCount; }
    float HighTileRangeMultiplier() const { return _highTileRangeMultiplier; }

private:
    friend class UnitLoader;

    int _health = 0;
    float _damage = 0.0f;
    float _range = 0.0f;
    float _speedModifier = 0.0f;
    float _speedModifierDuration = 0.0f;
    int _targetsCount = 1;
    float _highTileRangeMultiplier = 1.2f;
};

} // namespace gridhold
