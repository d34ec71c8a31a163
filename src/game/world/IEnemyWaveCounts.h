#pragma once

namespace gridhold {

class Enemy;

// What the units pool asks the level's scenario to size the enemy pools: how many enemies of
// one kind any single wave can have walking at once (at least the scenario's minimum pool size).
class IEnemyWaveCounts {
public:
    virtual int EnemyWaveMaxAlive(const Enemy& enemy) const = 0;

protected:
    ~IEnemyWaveCounts() = default;
};

} // namespace gridhold
