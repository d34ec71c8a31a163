#pragma once

#include "content/units/TowerLevel.h"

namespace gridhold {

// A level of a tower that holds beams on several targets at once and marks each target it hits
// for a while: the laser's mark makes armoured enemies take more firearm damage, the tesla's
// slows the enemy down.
template <typename TUpgrade>
class BeamTowerLevel : public TowerLevel<TUpgrade> {
public:
    // Damage per second to each target.
    float Damage() const { return _damage; }
    // The laser's firearm damage factor, the tesla's speed ratio of a marked enemy.
    float MarkModifier() const { return _markModifier; }
    float MarkDuration() const { return _markDuration; }
    int TargetsCount() const { return _targetsCount; }
    float HighTileRangeMultiplier() const { return _highTileRangeMultiplier; }

private:
    friend class UnitLoader;

    float _damage = 0.0f;
    float _markModifier = 0.0f;
    float _markDuration = 0.0f;
    int _targetsCount = 1;
    float _highTileRangeMultiplier = 1.2f;
};

} // namespace gridhold
