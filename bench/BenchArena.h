#pragma once

#include "content/ContentDatabase.h"
#include "engine/core/Vector.h"
#include "engine/scene/Engine.h"
#include "game/app/AppServices.h"
#include "game/common/TemplateLibrary.h"
#include "game/world/LevelWorld.h"

namespace gridhold::engine {
class ObjectPool;
class Random;
}

namespace gridhold {
class UnitsManager;
class UnitsPool;
}

namespace gridhold::bench {

// A round arena with a level's units registry and pools, filled with the benchmark's battle:
// surface and air enemies circling the centre, towers on a grid, bullets homing on enemies and
// piercing bullets crossing the crowd. Every frame runs exactly one fixed step. The arena plays no
// campaign: its world has no content, no chosen level and no progress.
class BenchArena {
public:
    static constexpr float Radius = 20.0f;
    static constexpr int SurfaceEnemies = 2000;
    static constexpr int AirEnemies = 200;
    static constexpr int GroundTowers = 130;
    static constexpr int AirTowers = 20;
    static constexpr int Bullets = 450;
    static constexpr int PiercingBullets = 50;

    BenchArena();

    void Step();
    void Run(int steps);

    int SurfaceEnemyCount() const;
    int AirEnemyCount() const;
    int TowerCount() const;
    int BulletCount() const;

    // Somewhere on the arena, away from the very centre.
    static engine::Vector3 RandomPoint(engine::Random& random);

private:
    void RegisterTemplates();
    void Populate();

    ContentDatabase _content;
    // The progress is never asked for, so the services need no data folder.
    AppServices _app {_content, {}};
    // Declared before the engine: the arena's scene reaches it until it is gone.
    LevelWorld _world;
    TemplateLibrary _templates;
    engine::Engine _engine;
    UnitsManager* _units = nullptr;
    UnitsPool* _pool = nullptr;
    engine::ObjectPool* _bulletPool = nullptr;
};

} // namespace gridhold::bench
