#pragma once

#include "engine/scene/Engine.h"
#include "game/app/AppServices.h"
#include "game/common/TemplateLibrary.h"
#include "game/world/LevelWorld.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gridhold::engine {
class ObjectPool;
}

namespace gridhold {
class ContentDatabase;
class Enemy;
class EnemyPath;
class UnitsManager;
class UnitsPool;
} // namespace gridhold

namespace gridhold::bench {

// A battle with the shipped towers and enemies: a winding road across a 40 x 24 field with rows
// of towers of every kind along it, many of them upgraded to their last level, and a flight
// lane above. Ground enemies of every land and water kind walk the road and aircraft fly the
// lane; whatever dies or reaches the base is replaced at the start, so the battle keeps its
// size. Every frame runs exactly one fixed step.
class TowerBattle {
public:
    struct Options {
        int GroundEnemies = 160;
        int AirEnemies = 24;
        // The registry compares every tower with every enemy, as a reference.
        bool PlainPasses = false;
    };

    explicit TowerBattle(Options options);
    ~TowerBattle();
    TowerBattle(const TowerBattle&) = delete;
    TowerBattle& operator=(const TowerBattle&) = delete;

    void Step();
    void Run(int steps);

    int GroundEnemyCount() const;
    int AirEnemyCount() const;
    int TowerCount() const;
    int ProjectileCount() const;
    const UnitsManager& Units() const { return *_units; }
    UnitsPool& Pool() { return *_pool; }

private:
    class Driver;

    void BuildTowers();
    void Reinforce();

    Options _options;
    std::filesystem::path _dataFolder;
    std::unique_ptr<ContentDatabase> _content;
    AppServices _app;
    // Declared before the engine: the battle's scene reaches it until it is gone.
    LevelWorld _world;
    TemplateLibrary _templates;
    engine::Engine _engine;
    UnitsManager* _units = nullptr;
    UnitsPool* _pool = nullptr;
    engine::ObjectPool* _projectiles = nullptr;
    const EnemyPath* _road = nullptr;
    const EnemyPath* _lane = nullptr;
    std::vector<const Enemy*> _groundKinds;
    const Enemy* _airKind = nullptr;
    long long _spawned = 0;
};

} // namespace gridhold::bench
