/*
 * Subscribes to the events of the scenario, the pool, the gameplay and the ability and booster
 * managers, and turns them into counts and JSON lines. The constructor wires everything up; from
 * then on the handlers do the work as events are raised. Four handlers count and then write, while
 * the others only write and are subscribed only when there is a stream. Each writer starts from
 * EventLine, adds its own fields and ends the line.
 */
#include "game/sim/SimulationRecorder.h"

#include "content/abilities/Ability.h"
#include "content/abilities/Booster.h"
#include "content/enemies/Enemy.h"
#include "content/units/Unit.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/abilities/AbilitiesManager.h"
#include "game/abilities/BoostersManager.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"
#include "game/sim/Simulation.h"
#include "game/waves/Scenario.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace gridhold {
namespace {

// An enemy without a unit gives an empty id, so its line is still written, with an empty "enemy"
// field. The view owns no text and is meant to be used at once.
std::string_view IdOf(const EnemyBaseController& enemy)
{
    return enemy.Unit() != nullptr ? std::string_view(enemy.Unit()->Id()) : std::string_view();
}

} // namespace

// The handlers capture `this`, so the recorder must stay at its address while they are subscribed.
// The subscription set is the last member and is therefore destroyed first, before the counts and
// references the handlers use.
SimulationRecorder::SimulationRecorder(const engine::Time& time, Gameplay& gameplay, Scenario& scenario,
                                       UnitsPool& pool, AbilitiesManager& abilities, BoostersManager& boosters,
                                       std::ostream* events)
    : _time(time), _gameplay(gameplay), _events(events)
{
    // These four subscriptions are made with or without a stream because they feed the counts, so
    // their writers have to test the stream themselves.
    _subscriptions += scenario.OnEnemyDie.Subscribe([this](EnemyBaseController& enemy) {
        ++_enemiesKilled;
        WriteEnemyDied(enemy);
    });
    _subscriptions += scenario.OnEnemyReachedTarget.Subscribe([this](EnemyBaseController& enemy) {
        ++_enemiesReachedBase;
        WriteEnemyReachedBase(enemy);
    });
    _subscriptions += abilities.AbilityUsed.Subscribe([this](const Ability& ability, const TileController& tile) {
        ++_abilitiesUsed;
        WriteUse("AbilityUsed", "ability", ability.Id(), tile);
    });
    _subscriptions += boosters.BoosterUsed.Subscribe([this](const Booster& booster, const TileController& tile) {
        ++_boostersUsed;
        WriteUse("BoosterUsed", "booster", booster.Id(), tile);
    });
    // What follows only writes. Leaving it unsubscribed without a stream is what lets those
    // writers dereference `_events` with no test; a new caller of them must keep to that.
    if (_events == nullptr) {
        return;
    }
    _subscriptions += scenario.OnWaveChanged.Subscribe([this](int waveIndex) { WriteWaveStarted(waveIndex); });
    _subscriptions += pool.OnEnemySpawned.Subscribe([this](EnemyBaseController& enemy) { WriteEnemySpawned(enemy); });
    _subscriptions += gameplay.OnLifesChanged.Subscribe([this](int lives) { WriteValue("LivesChanged", "lives", lives); });
    _subscriptions += gameplay.OnMoneyChanged.Subscribe([this](int money) { WriteValue("MoneyChanged", "money", money); });
    _subscriptions += gameplay.OnTowerBuilt.Subscribe(
        [this](const TowerBaseController& tower, const TileController& tile) { WriteTower("TowerBuilt", tower, tile); });
    _subscriptions += gameplay.OnTowerUpgraded.Subscribe(
        [this](const TowerBaseController& tower, const TileController& tile) { WriteTower("TowerUpgraded", tower, tile); });
    _subscriptions += gameplay.OnTowerSold.Subscribe(
        [this](const TowerBaseController& tower, const TileController& tile) { WriteTower("TowerSold", tower, tile); });
}

namespace {

// The fixed steps run before the event, and the game seconds they make.
nlohmann::ordered_json EventLine(std::string_view event, const engine::Time& time)
{
    // An ordered_json keeps the order of insertion, so each line opens with event, step and time,
    // and the fields added later follow them. A plain json object would sort the keys by name.
    return {{"event", event}, {"step", time.FixedStepCount()}, {"time", Simulation::StepsToSeconds(time.FixedStepCount())}};
}

} // namespace

void SimulationRecorder::WriteWaveStarted(int waveIndex)
{
    nlohmann::ordered_json line = EventLine("WaveStarted", _time);
    // The index counts from 0, so index 0 is written as wave 1.
    line["wave"] = waveIndex + 1;
    *_events << line.dump() << '\n';
}

void SimulationRecorder::WriteEnemySpawned(const EnemyBaseController& enemy)
{
    nlohmann::ordered_json line = EventLine("EnemySpawned", _time);
    const engine::Vector3 position = enemy.GetNode().GetPosition();
    line["enemy"] = IdOf(enemy);
    line["x"] = position.x;
    line["y"] = position.y;
    *_events << line.dump() << '\n';
}

void SimulationRecorder::WriteEnemyDied(const EnemyBaseController& enemy)
{
    if (_events == nullptr) {
        return;
    }
    nlohmann::ordered_json line = EventLine("EnemyDied", _time);
    line["enemy"] = IdOf(enemy);
    line["reward"] = enemy.GetActualReward();
    *_events << line.dump() << '\n';
}

void SimulationRecorder::WriteEnemyReachedBase(const EnemyBaseController& enemy)
{
    if (_events == nullptr) {
        return;
    }
    nlohmann::ordered_json line = EventLine("EnemyReachedBase", _time);
    line["enemy"] = IdOf(enemy);
    line["damage"] = enemy.DamageToBase();
    *_events << line.dump() << '\n';
}

void SimulationRecorder::WriteTower(std::string_view event, const TowerBaseController& tower, const TileController& tile)
{
    nlohmann::ordered_json line = EventLine(event, _time);
    // Both branches are string views so that the conditional has one type; a tower without a unit
    // is written with an empty id.
    line["unit"] = tower.GetUnit() != nullptr ? std::string_view(tower.GetUnit()->Id()) : std::string_view();
    // Also an index from 0: a tower at index 2 is written as level 3.
    line["level"] = tower.CurrentLevel() + 1;
    line["tile"] = tile.TileId();
    line["money"] = _gameplay.Money();
    *_events << line.dump() << '\n';
}

// Serves both abilities and boosters, with `field` as the key of the id: the ability handler's
// call gives a line ending in "ability" and "tile", the booster handler's one ending in "booster"
// and "tile".
void SimulationRecorder::WriteUse(std::string_view event, std::string_view field, std::string_view id,
                                  const TileController& tile)
{
    if (_events == nullptr) {
        return;
    }
    nlohmann::ordered_json line = EventLine(event, _time);
    line[std::string(field)] = id;
    line["tile"] = tile.TileId();
    *_events << line.dump() << '\n';
}

// Needs a stream, as its two subscriptions exist only with one. For example, "LivesChanged",
// "lives" and 19 give a line that ends in "lives":19.
void SimulationRecorder::WriteValue(std::string_view event, std::string_view field, int value)
{
    nlohmann::ordered_json line = EventLine(event, _time);
    line[std::string(field)] = value;
    *_events << line.dump() << '\n';
}

} // namespace gridhold
