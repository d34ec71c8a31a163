#pragma once

#include "engine/core/Event.h"

#include <iosfwd>
#include <string_view>

namespace gridhold::engine {
class Time;
}

namespace gridhold {

class EnemyBaseController;
class Gameplay;
class Scenario;
class UnitsPool;

// Follows a headless run's game events: it counts the enemies that died and those that reached
// the base, and, given a stream, writes one JSON line per event with the fixed step and game
// time at which it happened.
class SimulationRecorder {
public:
    // Without a stream, only the counts are kept.
    SimulationRecorder(const engine::Time& time, Gameplay& gameplay, Scenario& scenario, UnitsPool& pool,
                       std::ostream* events);

    int EnemiesKilled() const { return _enemiesKilled; }
    int EnemiesReachedBase() const { return _enemiesReachedBase; }

private:
    void WriteWaveStarted(int waveIndex);
    void WriteEnemySpawned(const EnemyBaseController& enemy);
    void WriteEnemyDied(const EnemyBaseController& enemy);
    void WriteEnemyReachedBase(const EnemyBaseController& enemy);
    void WriteValue(std::string_view event, std::string_view field, int value);

    const engine::Time& _time;
    std::ostream* _events;
    int _enemiesKilled = 0;
    int _enemiesReachedBase = 0;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
