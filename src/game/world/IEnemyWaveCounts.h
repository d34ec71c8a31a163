#pragma once

namespace gridhold {

class Enemy;

// What the units pool asks the level's scenario to size the enemy pools: the largest number of
// one enemy kind in any single wave (at least the scenario's minimum pool size).
class IEnemyWaveCounts {
public:
    virtual int EnemyWaveMaxCount(const Enemy& enemy) const = 0;

protected:
    ~IEnemyWaveCounts() = default;
};

} // namespace gridhold
