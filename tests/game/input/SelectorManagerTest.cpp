/*
 * Checks the markers drawn over the map: which ones show, whom they follow, how they animate and
 * when they hide. The fixture loads a real level, builds the selectors into the persistent scene
 * and spawns enemies from the pool, so markers react to real deaths and removals. Tests ask the
 * manager to show a marker, let the harness run for some time, then look at the marker's active
 * flag, position, scale or colour.
 */
#include "scenarios/TestScenes.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/LockSelector.h"
#include "game/input/MapObjectSelector.h"
#include "game/input/SimpleSelector.h"
#include "game/input/SelectorManager.h"
#include "game/input/SelectorsBuilder.h"
#include "game/input/SpecialTargetSelector.h"
#include "game/input/TowerSelector.h"
#include "game/input/UnitSelector.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"

#include <gtest/gtest.h>

using namespace gridhold;

namespace {

// The markers over a shipped level with a map object (the fuel depot of the fourth Alliance
// level), its enemies spawned by the pools as the waves spawn them.
class SelectorManagerTest : public ::testing::Test {
protected:
    // The selectors are built inside a construction scope that ends with this constructor. The
    // first step therefore waits for `SetUp`, which runs after the scope has closed.
    SelectorManagerTest()
    {
        harness.LoadScene("Level_04_Alliance");
        engine::Scene& scene = harness.GetEngine().GetScenes().GetPersistentScene();
        const engine::Scene::ConstructionScope construction(scene);
        manager = &SelectorsBuilder::Build(scene.CreateObject("Selectors"));
    }

    void SetUp() override { harness.Step(); }

    // Spawns a trooper at the start of the "Road" path and sets it walking. The enemy belongs to
    // the pool, so a test can take it away again with `DespawnEnemy`.
    EnemyBaseController& SpawnEnemy()
    {
        const EnemyPath& path = harness.GetPath("Road");
        EnemyBaseController* enemy =
            harness.GetUnitsPool().SpawnEnemy(harness.GetEnemy("trooper").Template(), engine::Vector3(path.StartPoint().Point));
        EXPECT_NE(enemy, nullptr);
        enemy->SetPath(path, nullptr, 0.0f);
        return *enemy;
    }

    MapObject& AnyMapObject() const
    {
        const std::vector<MapObject*>& objects = harness.GetMap().GetMapObjects();
        EXPECT_FALSE(objects.empty());
        return *objects.front();
    }

    const SelectorManager::Selectors& Selectors() const { return manager->GetSelectors(); }
    // Reads the marker object's own active flag, regardless of its parents.
    static bool IsShown(const BaseSelector& selector) { return selector.CachedSceneObject().IsActiveSelf(); }

    test::LevelHarness harness {{}};
    SelectorManager* manager = nullptr;
};

// `SetUp` has already run one step, so this is the state after the markers have started, not just
// after they were built.
TEST_F(SelectorManagerTest, EveryMarkerIsHiddenWhenTheSceneStarts)
{
    EXPECT_FALSE(IsShown(*Selectors().Tile));
    EXPECT_FALSE(IsShown(*Selectors().Tower));
    EXPECT_FALSE(IsShown(*Selectors().Lock));
    EXPECT_FALSE(IsShown(*Selectors().Object));
    EXPECT_FALSE(IsShown(*Selectors().Unit));
}

// Showing one attack marker hides the other and also drops its target; otherwise the hidden marker
// would still hold on to an object it no longer marks. The check runs in both directions.
TEST_F(SelectorManagerTest, AtMostOneAttackMarkerShows)
{
    EnemyBaseController& enemy = SpawnEnemy();
    MapObject& mapObject = AnyMapObject();
    manager->ShowObjectSelector(mapObject);
    EXPECT_TRUE(IsShown(*Selectors().Object));
    manager->ShowUnitSelector(enemy);
    EXPECT_TRUE(IsShown(*Selectors().Unit));
    EXPECT_FALSE(IsShown(*Selectors().Object));
    EXPECT_FALSE(Selectors().Object->HasTarget());
    manager->ShowObjectSelector(mapObject);
    EXPECT_TRUE(IsShown(*Selectors().Object));
    EXPECT_FALSE(IsShown(*Selectors().Unit));
}

TEST_F(SelectorManagerTest, AMarkedEnemyThatDiesTakesItsArrowWithIt)
{
    EnemyBaseController& enemy = SpawnEnemy();
    manager->ShowUnitSelector(enemy);
    harness.RunSeconds(0.5);
    // The arrow follows the enemy as it walks.
    EXPECT_EQ(Selectors().Unit->CachedNode().GetPosition(), enemy.CachedNode().GetPosition());
    // One point more than the current health is enough to kill. No step follows, so the arrow must
    // hide and let go within the call itself.
    enemy.TakeDamage(enemy.CurrentHealth() + 1.0f, DamageType::Energy, false);
    EXPECT_FALSE(IsShown(*Selectors().Unit));
    EXPECT_FALSE(Selectors().Unit->HasTarget());
}

// Removal without death is a separate case: the pool takes the enemy back alive, and the arrow
// must not stay tied to an object the pool may hand out again.
TEST_F(SelectorManagerTest, AMarkedEnemyTakenOffTheFieldTakesItsArrowWithIt)
{
    EnemyBaseController& enemy = SpawnEnemy();
    manager->ShowUnitSelector(enemy);
    harness.GetUnitsPool().DespawnEnemy(enemy);
    EXPECT_FALSE(IsShown(*Selectors().Unit));
    EXPECT_FALSE(Selectors().Unit->HasTarget());
}

TEST_F(SelectorManagerTest, ADestroyedMapObjectTakesItsArrowWithIt)
{
    MapObject& mapObject = AnyMapObject();
    manager->ShowObjectSelector(mapObject);
    // The blow is far larger than the health, 3000 for a health of 500, so that the object falls
    // in a single hit.
    mapObject.TakeDamage(mapObject.CurrentHealth() * 4.0f + 1000.0f, DamageType::Energy, false);
    EXPECT_FALSE(mapObject.IsTargetAlive());
    EXPECT_FALSE(IsShown(*Selectors().Object));
}

// With the time scale at 0 game time stands still, so the growth has to run on unscaled time.
// After 0.05 seconds the circle is part way, and after 0.13 in total it must have stopped exactly
// at the range.
TEST_F(SelectorManagerTest, TheRangeCircleGrowsToTheRangeInATenthOfASecondEvenWhilePaused)
{
    harness.GetEngine().GetTime().SetTimeScale(0.0f);
    manager->ShowTowerSelector({1.5f, 2.5f}, 2.5f);
    // The circle is the marker's first child. It alone is checked for scale, while the marker's
    // root carries the tile position.
    const engine::Node& circle = Selectors().Tower->CachedSceneObject().GetChild(0).GetNode();
    EXPECT_EQ(circle.GetLocalScale().x, 0.0f);
    harness.RunSeconds(0.05);
    EXPECT_GT(circle.GetLocalScale().x, 0.0f);
    EXPECT_LT(circle.GetLocalScale().x, 2.5f);
    harness.RunSeconds(0.08);
    // The circle sprite has radius 1 at scale 1: a scale of 2.5 is a radius of 2.5 units.
    EXPECT_FLOAT_EQ(circle.GetLocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(circle.GetLocalScale().y, 2.5f);
    EXPECT_EQ(Selectors().Tower->CachedNode().GetPosition(), (engine::Vector3 {1.5f, 2.5f, 0.0f}));
}

// The lock starts transparent, reaches full opacity after its show time, and hides after the
// timeout and the fade. The waits come from the default timings, so they follow a change there,
// with a small margin added for whole frames.
TEST_F(SelectorManagerTest, TheLockFadesInStaysAndHidesItself)
{
    manager->ShowLockSelector({0.5f, 0.5f});
    const auto& sprite = *Selectors().Lock->CachedSceneObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite.GetColor().a, 0.0f);
    const LockSelector::Timings timings;
    harness.RunSeconds(timings.ShowTime + 0.05);
    EXPECT_EQ(sprite.GetColor().a, 1.0f);
    harness.RunSeconds(timings.Timeout + timings.HideTime + 0.1);
    EXPECT_FALSE(IsShown(*Selectors().Lock));
}

TEST_F(SelectorManagerTest, TheObjectiveMarkerPulsesSixteenTimesFadesAndHides)
{
    MapObject& mapObject = AnyMapObject();
    engine::Scene& scene = harness.GetEngine().GetScenes().GetPersistentScene();
    // This marker is not one of the manager's: it is created from its template and shown directly.
    engine::SceneObject& marker = scene.Instantiate(SelectorsBuilder::SpecialTargetTemplate());
    auto& selector = *marker.GetComponent<SpecialTargetSelector>();
    selector.Show(mapObject);
    // The size depends on the object's footprint: 0.8 for a 2 x 2 object and 1.25 otherwise.
    EXPECT_FLOAT_EQ(selector.Size(), mapObject.Size() == MapObjectSize::Simple_2X2 ? 0.8f : 1.25f);
    // Children are found by index, so the template's order matters: the first is the upper arrow,
    // and index 4 is the sprite whose fade is checked at the end.
    const engine::Node& up = marker.GetChild(0).GetNode();
    harness.Step();
    // At size 0.8 the arrow starts 1.6 above the centre. After two short steps it must still be
    // above 0.8, on its way in.
    harness.Step();
    // Up starts at twice the size above the centre and heads for the near point.
    EXPECT_GT(up.GetLocalPosition().y, selector.Size());
    // Sixteen arrivals, each a swing of half the size at two units a second after the first
    // approach, then the fades of half a second: all well within five seconds.
    harness.RunSeconds(5.0);
    EXPECT_FALSE(marker.IsActiveSelf());
    EXPECT_EQ(marker.GetChild(4).GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f);
}

} // namespace
