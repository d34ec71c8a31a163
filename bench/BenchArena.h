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
    // The battle's size: surface enemies, with a tenth as many aircraft besides; towers, one in
    // about seven shooting at aircraft; bullets in the air, one in ten piercing.
    struct Size {
        int Enemies = 2000;
        int Towers = 150;
        int Bullets = 500;
    };

    // With `plainPasses` the registry compares every tower with every enemy, as a reference.
    BenchArena(Size size, bool plainPasses);

    void Step();
    void Run(int steps);

    int SurfaceEnemyCount() const;
    int AirEnemyCount() const;
    int TowerCount() const;
    int BulletCount() const;

    // Somewhere on an arena of this radius, away from the very centre.
    static engine::Vector3 RandomPoint(engine::Random& random, float radius);

private:
    void RegisterTemplates();
    void Populate();

    Size _size;
    // The area grows with the crowd, so that a tower sees about as many enemies at any size.
    float _radius;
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
