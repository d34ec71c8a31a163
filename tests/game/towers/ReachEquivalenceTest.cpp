// The grid passes against the plain every-pair passes: the same battles must make the same calls
// in the same order and leave the same state.

#include "bench/PlainReachPasses.h"
#include "bench/TowerBattle.h"
#include "game/level/UnitDoubles.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/towers/FreezeTowerController.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/LaserTowerController.h"
#include "game/towers/TeslaTowerController.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using namespace gridhold;
using namespace gridhold::test;
using engine::Vector3;

namespace {

// A tower whose calls may change the registry, as a tower's reaction to an enemy could.
class MeddlingTower : public TestTower {
public:
    std::function<void(EnemyBaseController&)> OnEnter;

    void EnterCollision(EnemyBaseController& enemy) override
    {
        TestTower::EnterCollision(enemy);
        if (OnEnter) {
            OnEnter(enemy);
        }
    }
};

// Six enemies in a row inside two towers' range; when the first tower takes in the enemy named
// `trigger`, it removes the enemies named in `removes` and adds one named "new". The row then
// leaves the range and comes back. Returns every call both towers got.
std::vector<std::string> PlayRow(bool plain, const std::string& trigger, const std::vector<std::string>& removes, bool adds)
{
    LevelFixture level;
    if (plain) {
        level.units->UseReachPasses(std::make_unique<bench::PlainReachPasses>());
    }
    level.units->Init(4, 16);
    std::unordered_map<std::string, TestEnemy*> enemies;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "e" + std::to_string(i);
        TestEnemy& enemy = level.Place<TestEnemy>(name, {static_cast<float>(i), 0, 0});
        level.units->AddEnemy(enemy);
        enemies[name] = &enemy;
    }
    auto& meddler = level.Place<MeddlingTower>("meddler");
    meddler.SetRange(10);
    auto& witness = level.Place<TestTower>("witness", {1, 0, 0});
    witness.SetRange(10);
    level.units->AddTower(meddler);
    level.units->AddTower(witness);
    bool done = false;
    meddler.OnEnter = [&](EnemyBaseController& enemy) {
        if (done || NameOf(enemy) != trigger) {
            return;
        }
        done = true;
        for (const std::string& name : removes) {
            level.units->RemoveEnemy(*enemies[name]);
        }
        if (adds) {
            level.units->AddEnemy(level.Place<TestEnemy>("new", {2, 1, 0}));
        }
    };
    const auto moveAll = [&level](float dx) {
        for (const EnemyBaseController* enemy : level.units->GetActiveEnemies()) {
            engine::Node& node = enemy->CachedNode();
            node.SetPosition(node.GetPosition() + Vector3 {dx, 0, 0});
        }
    };
    level.units->Process();
    level.units->Process();
    moveAll(100);
    level.units->Process();
    moveAll(-100);
    level.units->Process();
    std::vector<std::string> calls = meddler.Collisions;
    calls.push_back("--");
    calls.insert(calls.end(), witness.Collisions.begin(), witness.Collisions.end());
    return calls;
}

// What a battle shows after a step, folded into one number: every enemy of both lists in order
// with where it is, its health and shield and whether it is alive or teleporting; every tower
// with the enemies it has taken in, in its order; and which enemies died, in the order they did.
class BattleRecord {
public:
    explicit BattleRecord(bench::TowerBattle& battle)
        : _battle(battle), _spawned(battle.Pool().OnEnemySpawned.Subscribe([this](EnemyBaseController& enemy) {
              _serials[&enemy] = _nextSerial++;
              _deaths.push_back(enemy.Died.Subscribe([this](EnemyBaseController& dead) { Add(Serial(dead)); }));
          }))
    {
    }

    std::uint64_t AfterStep()
    {
        const UnitsManager& units = _battle.Units();
        for (const auto* list : {&units.GetActiveEnemies(), &units.GetActiveAirEnemies()}) {
            for (const EnemyBaseController* enemy : *list) {
                const Vector3 position = enemy->CachedNode().GetPosition();
                for (const float value : {position.x, position.y, position.z, enemy->CurrentHealth(), enemy->CurrentShield()}) {
                    Add(std::bit_cast<std::uint32_t>(value));
                }
                Add(Serial(*enemy) * 4 + (enemy->IsTargetAlive() ? 2 : 0) + (enemy->IsTargetTeleporting() ? 1 : 0));
            }
        }
        for (const auto* list : {&units.GetActiveGroundTowers(), &units.GetActiveAirTowers()}) {
            for (const TowerBaseController* tower : *list) {
                for (const EnemyBaseController* enemy : TakenIn(*tower)) {
                    Add(Serial(*enemy));
                }
                Add(~0ull);
            }
        }
        return _hash;
    }

private:
    static const std::vector<EnemyBaseController*>& TakenIn(const TowerBaseController& tower)
    {
        static const std::vector<EnemyBaseController*> none;
        if (const auto* gun = dynamic_cast<const GunTowerController*>(&tower)) {
            return gun->Enemies();
        }
        if (const auto* freeze = dynamic_cast<const FreezeTowerController*>(&tower)) {
            return freeze->Enemies();
        }
        if (const auto* laser = dynamic_cast<const LaserTowerController*>(&tower)) {
            return laser->Enemies();
        }
        if (const auto* tesla = dynamic_cast<const TeslaTowerController*>(&tower)) {
            return tesla->Enemies();
        }
        return none;
    }

    std::uint64_t Serial(const EnemyBaseController& enemy) const { return _serials.at(&enemy); }

    void Add(std::uint64_t value)
    {
        _hash = (_hash ^ value) * 1099511628211ull;
    }

    bench::TowerBattle& _battle;
    std::unordered_map<const EnemyBaseController*, std::uint64_t> _serials;
    std::uint64_t _nextSerial = 0;
    std::uint64_t _hash = 14695981039346656037ull;
    std::vector<engine::Subscription> _deaths;
    engine::Subscription _spawned;
};

constexpr int BattleSteps = 900;
constexpr int TeleportEvery = 37;

// The state after every step of a battle of this size; now and then an enemy of the road
// teleports away, as under the teleport ability.
std::vector<std::uint64_t> PlayBattle(int ground, int air, bool plain)
{
    bench::TowerBattle battle({.GroundEnemies = ground, .AirEnemies = air, .PlainPasses = plain});
    BattleRecord record(battle);
    std::vector<std::uint64_t> states;
    for (int step = 0; step < BattleSteps; ++step) {
        const auto& enemies = battle.Units().GetActiveEnemies();
        if (step % TeleportEvery == TeleportEvery - 1 && !enemies.empty()) {
            EnemyBaseController& enemy = *enemies[enemies.size() / 2];
            if (enemy.IsTargetAlive() && !enemy.IsTargetTeleporting()) {
                enemy.Teleport();
            }
        }
        battle.Step();
        states.push_back(record.AfterStep());
    }
    return states;
}

} // namespace

TEST(ReachEquivalenceTest, CallsThatAddOrRemoveEnemiesMidPassLeaveTheSameCallsAsThePlainWalk)
{
    struct Case {
        const char* What;
        std::string Trigger;
        std::vector<std::string> Removes;
        bool Adds;
    };
    const std::vector<Case> cases {
        {"removes the enemy it takes in", "e2", {"e2"}, false},
        {"removes an earlier enemy", "e2", {"e0"}, false},
        {"removes two earlier enemies", "e3", {"e0", "e1"}, false},
        {"removes a later enemy", "e2", {"e4"}, false},
        {"adds an enemy in range", "e2", {}, true},
        {"removes an earlier enemy and adds one", "e4", {"e1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(PlayRow(false, c.Trigger, c.Removes, c.Adds), PlayRow(true, c.Trigger, c.Removes, c.Adds));
    }
}

TEST(ReachEquivalenceTest, ShippedBattlesGoTheSameWayThroughTheGridAsThroughEveryPair)
{
    engine::Log::SetConsoleEnabled(false);
    for (const auto& [ground, air] : {std::pair {40, 8}, {160, 24}, {480, 48}}) {
        SCOPED_TRACE(ground);
        const std::vector<std::uint64_t> grid = PlayBattle(ground, air, false);
        const std::vector<std::uint64_t> plain = PlayBattle(ground, air, true);
        std::size_t step = 0;
        while (step < grid.size() && grid[step] == plain[step]) {
            ++step;
        }
        EXPECT_EQ(step, grid.size()) << "the battles part at step " << step;
    }
    engine::Log::SetConsoleEnabled(true);
}
