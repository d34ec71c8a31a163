#pragma once

#include "engine/core/Event.h"

#include <iosfwd>
#include <string_view>

namespace gridhold::engine {
class Time;
}

namespace gridhold {

class AbilitiesManager;
class BoostersManager;
class EnemyBaseController;
class Gameplay;
class Scenario;
class TileController;
class TowerBaseController;
class UnitsPool;

// Follows a headless run's game events: it counts the enemies that died and those that reached
// the base and the abilities and boosters used, and, given a stream, writes one JSON line per
// event (waves, enemies, lives, money, towers built, upgraded and sold, abilities and boosters)
// with the fixed step and game time at which it happened.
class SimulationRecorder {
public:
    // Without a stream, only the counts are kept.
    SimulationRecorder(const engine::Time& time, Gameplay& gameplay, Scenario& scenario, UnitsPool& pool,
                       AbilitiesManager& abilities, BoostersManager& boosters, std::ostream* events);

    int EnemiesKilled() const { return _enemiesKilled; }
    int EnemiesReachedBase() const { return _enemiesReachedBase; }
    int AbilitiesUsed() const { return _abilitiesUsed; }
    int BoostersUsed() const { return _boostersUsed; }

private:
    void WriteWaveStarted(int waveIndex);
    void WriteEnemySpawned(const EnemyBaseController& enemy);
    void WriteEnemyDied(const EnemyBaseController& enemy);
    void WriteEnemyReachedBase(const EnemyBaseController& enemy);
    // The tower's unit and level (from 1), its cell and the money once the action is paid.
    void WriteTower(std::string_view event, const TowerBaseController& tower, const TileController& tile);
    void WriteValue(std::string_view event, std::string_view field, int value);
    // The ability or booster with its id, and the tile it was used on.
    void WriteUse(std::string_view event, std::string_view field, std::string_view id, const TileController& tile);

    const engine::Time& _time;
    const Gameplay& _gameplay;
    std::ostream* _events;
    int _enemiesKilled = 0;
    int _enemiesReachedBase = 0;
    int _abilitiesUsed = 0;
    int _boostersUsed = 0;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
