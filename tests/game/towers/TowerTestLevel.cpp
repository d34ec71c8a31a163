/*
 * Sets up a small playable level for the tower tests and wraps the harness in short calls. The
 * constructor joins the test enemies with the unit files of the test and builds a field with one
 * bunker. After that, towers and enemies are taken straight from the units pool, so nothing here
 * charges or refunds money. Enemies are placed by their distance along a road and can be frozen
 * there.
 */
#include "TowerTestLevel.h"

#include "scenarios/TestScenes.h"

#include "content/units/Unit.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/map/Map.h"
#include "game/towers/TowerBaseController.h"

#include <gtest/gtest.h>

namespace gridhold::test {

namespace {

// Long enough for any test.
constexpr float EndlessStun = 1.0e6f;

LevelScene FieldWithBunker()
{
    LevelScene scene = TestScenes::Field();
    MapObjectData bunker;
    bunker.Name = "Bunker";
    bunker.Position = {-3.5f, 3.5f};
    bunker.Health = 500.0f;
    // Appended after the objects the field already has, while Bunker() returns the first one, so
    // the field must bring none of its own.
    scene.MapObjects.push_back(bunker);
    return scene;
}

std::vector<TestContent::Edit> WithTestEnemies(std::vector<TestContent::Edit> edits)
{
    // The enemies come first and the edits of the test after them. The edits are moved, since the
    // parameter is already a copy of its own.
    std::vector<TestContent::Edit> all = TestScenes::Enemies();
    all.insert(all.end(), std::make_move_iterator(edits.begin()), std::make_move_iterator(edits.end()));
    return all;
}

} // namespace

TowerTestLevel::TowerTestLevel(std::vector<TestContent::Edit> edits)
    : _harness({.Edits = WithTestEnemies(std::move(edits)), .Defence = true})
{
    _harness.BuildScene(FieldWithBunker());
}

TestContent::Edit TowerTestLevel::UnitFile(const std::string& id, nlohmann::json unit)
{
    // The lambda keeps its own copy of the unit, because it runs only when the harness applies the
    // edits. It replaces the whole file and does not merge into it.
    return {"units/" + id + ".json", [unit](nlohmann::json& file) { file = unit; }};
}

TowerBaseController& TowerTestLevel::BuildTower(std::string_view unitId, engine::Vector2 position)
{
    // The id must match a unit file given to the constructor; its template is what the pool
    // spawns.
    const Unit* unit = _harness.Content().Units().Find(unitId);
    EXPECT_NE(unit, nullptr) << unitId;
    TowerBaseController* tower = _harness.GetUnitsPool().SpawnTower(unit->Template(), engine::Vector3(position));
    EXPECT_NE(tower, nullptr) << unitId;
    return *tower;
}

void TowerTestLevel::Sell(TowerBaseController& tower)
{
    _harness.GetUnitsPool().DespawnTower(tower);
}

EnemyBaseController& TowerTestLevel::Spawn(std::string_view enemyId, float distance, std::string_view path)
{
    const EnemyPath& road = _harness.GetPath(path);
    EnemyBaseController* enemy =
        _harness.GetUnitsPool().SpawnEnemy(_harness.GetEnemy(enemyId).Template(), engine::Vector3(road.StartPoint().Point));
    EXPECT_NE(enemy, nullptr) << enemyId;
    // SetPath takes time on the road, so the distance is divided by the enemy's own speed: at a
    // speed of 2, distance 10 becomes 5 s. That way enemies of different speeds land at the same
    // spot.
    enemy->SetPath(road, nullptr, distance / enemy->RealSpeed());
    return *enemy;
}

EnemyBaseController& TowerTestLevel::SpawnHeld(std::string_view enemyId, float distance)
{
    EnemyBaseController& enemy = Spawn(enemyId, distance);
    // Freezing comes last, after Spawn has used the enemy's speed to place it.
    Hold(enemy);
    return enemy;
}

void TowerTestLevel::Hold(EnemyBaseController& enemy)
{
    enemy.FreezeForSeconds(EndlessStun);
}

MapObject& TowerTestLevel::Bunker() const
{
    return *_harness.GetMap().GetMapObjects().front();
}

} // namespace gridhold::test
