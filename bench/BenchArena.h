#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Engine.h"
#include "game/common/TemplateLibrary.h"

namespace gridhold::engine {
class ObjectPool;
class Random;
}

namespace gridhold {
class UnitsManager;
}

namespace gridhold::bench {

// A round arena with a level's units registry and pools, filled with the benchmark's battle:
// surface and air enemies circling the centre, towers on a grid, bullets homing on enemies and
// piercing bullets crossing the crowd. Every frame runs exactly one fixed step.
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

    TemplateLibrary _templates;
    engine::Engine _engine;
    UnitsManager* _units = nullptr;
    engine::ObjectPool* _bulletPool = nullptr;
};

} // namespace gridhold::bench
