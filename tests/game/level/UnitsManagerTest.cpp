/*
 * Pins down how the units registry steps its units and detects contacts. Tests place recording
 * doubles in a bare scene, register them and call Process by hand, one call being one step. Update
 * order is read from a shared journal, while enters and exits are read from each tower's or
 * bullet's own list. Contacts are remembered between steps, so many tests call Process again to
 * show that a contact is reported once, or that removing a unit leaves the other contacts intact.
 */
#include "game/level/UnitDoubles.h"

#include <gtest/gtest.h>

using namespace gridhold;
using namespace gridhold::test;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

class UnitsManagerTest : public ::testing::Test, protected LevelFixture {
protected:
    UnitsManagerTest() { units->Init(16, 8); }

    TestEnemy& AddEnemy(const std::string& name, Vector3 position, EnemyType type = EnemyType::Ground)
    {
        TestEnemy& enemy = Place<TestEnemy>(name, position);
        // The type is set before registration, so the registry files the enemy under the right
        // kind.
        enemy.Kind = type;
        enemy.Calls = &calls;
        units->AddEnemy(enemy);
        return enemy;
    }

    TestTower& AddTower(const std::string& name, Vector3 position, float range, EnemyType target = EnemyType::Ground)
    {
        TestTower& tower = Place<TestTower>(name, position);
        tower.Target = target;
        // Target and range are likewise in place before the registry first sees the tower.
        tower.SetRange(range);
        tower.Calls = &calls;
        units->AddTower(tower);
        return tower;
    }

    TestPenetrativeBullet& AddPenetrativeBullet(Vector3 position, float radius)
    {
        TestPenetrativeBullet& bullet = Place<TestPenetrativeBullet>("piercer", position);
        bullet.SetBulletRadius(radius);
        // Nearness of hits is measured from the previous point. Starting it at the bullet's own
        // position gives a test a known origin unless it sets another.
        bullet.SetPreviousPoint(position);
        units->AddBullet(bullet);
        return bullet;
    }

    // Moves the node without telling the registry, which notices the change at the next Process.
    static void MoveTo(BaseBehaviour& unit, Vector3 position) { unit.CachedNode().SetPosition(position); }

    Journal calls;
};

} // namespace

TEST_F(UnitsManagerTest, ProcessUpdatesEveryListInItsOrderAndDirection)
{
    AddEnemy("e1", {}); AddEnemy("e2", {});
    AddEnemy("air1", {}, EnemyType::Air); AddEnemy("air2", {}, EnemyType::Air);
    // The towers stand 100 away from the enemies with a range of 1, so no contact plays a part in
    // this test.
    AddTower("t1", {100, 0}, 1); AddTower("t2", {100, 0}, 1);
    AddTower("antiAir", {100, 0}, 1, EnemyType::Air);
    TestTower& radar = Place<TestTower>("radar");
    radar.Kind = TowerType::Passive;
    radar.Calls = &calls;
    units->AddTower(radar);
    // Returns the unit by reference so that it can be given the journal and registered in one
    // expression.
    auto journal = [this](auto& unit) -> auto& { unit.Calls = &calls; return unit; };
    units->AddBullet(journal(Place<TestBullet>("bullet")));
    units->AddRocket(journal(Place<TestRocket>("rocket")));
    units->AddBullet(journal(Place<TestPenetrativeBullet>("piercer", {100, 100})));
    units->AddAbility(journal(Place<TestAbility>("a1")));
    units->AddAbility(journal(Place<TestAbility>("a2")));
    units->AddBooster(journal(Place<TestBooster>("b1")));
    units->AddBooster(journal(Place<TestBooster>("b2")));

    units->Process();

    // Enemies and towers are walked from the last added to the first, abilities and boosters from
    // first to last. The rocket comes before the bullet although it was added after it. Passive
    // towers follow the active ones.
    EXPECT_EQ(calls, (Strings {"update e2", "update e1", "update air2", "update air1", "update t2", "update t1",
                               "update antiAir", "update radar", "update rocket", "update bullet", "update piercer",
                               "update a1", "update a2", "update b1", "update b2"}));
}

TEST_F(UnitsManagerTest, AnEnemyRemovedDuringItsOwnUpdateDisturbsNoOther)
{
    // The three passes remove the first, the middle and the last enemy while the list is being
    // walked. A walk that lost its place would update a neighbour twice or not at all.
    for (int dying = 0; dying < 3; ++dying) {
        SCOPED_TRACE(dying);
        std::vector<TestEnemy*> enemies {&AddEnemy("a", {}), &AddEnemy("b", {}), &AddEnemy("c", {})};
        enemies[static_cast<std::size_t>(dying)]->DuringUpdate = [this](TestEnemy& self) { units->RemoveEnemy(self); };
        units->Process();
        for (TestEnemy* enemy : enemies) {
            EXPECT_EQ(enemy->Updates, 1) << enemy->Name;
            // One of these has already removed itself, so this also relies on a second removal
            // doing nothing. The next pass then starts from an empty registry.
            units->RemoveEnemy(*enemy);
        }
        EXPECT_TRUE(units->GetActiveEnemies().empty());
    }
}

TEST_F(UnitsManagerTest, ATowerBuiltAmongEnemiesEntersEachOnceAndExitsWhenTheyLeave)
{
    TestEnemy& a = AddEnemy("a", {1, 0});
    AddEnemy("b", {0, 1});
    AddEnemy("c", {-1, 0});
    TestTower& tower = AddTower("gun", {}, 2);

    units->Process();
    EXPECT_EQ(tower.Collisions, (Strings {"enter a", "enter b", "enter c"}));
    units->Process();
    EXPECT_EQ(tower.Collisions.size(), 3u) << "no further enters while they stay";

    MoveTo(a, {10, 0});
    units->Process();
    // The second step shows that the exit is reported once and not repeated while the enemy stays
    // away.
    units->Process();
    EXPECT_EQ(tower.Collisions.back(), "exit a");
    EXPECT_EQ(tower.Collisions.size(), 4u);
}

TEST_F(UnitsManagerTest, RangeIsInclusiveOfTheEnemyRadius)
{
    // Distance 5, radius 0.5: exactly at a range of 4.5.
    TestEnemy& edge = AddEnemy("edge", {3, 4});
    // All of these numbers are exact in binary floating point, so the contact at 4.5 + 0.5 = 5 is
    // a true equality and not a rounding accident. A range of 4.49 falls just short.
    edge.SetCollisionRadius(0.5f);
    TestTower& exact = AddTower("exact", {}, 4.5f);
    TestTower& shorter = AddTower("shorter", {}, 4.49f);
    units->Process();
    EXPECT_EQ(exact.Collisions, (Strings {"enter edge"}));
    EXPECT_TRUE(shorter.Collisions.empty());
}

TEST_F(UnitsManagerTest, EachTowerMeetsOnlyTheEnemiesOfItsKind)
{
    // Water enemies are met by ground towers; air is the kind kept apart.
    AddEnemy("boat", {}, EnemyType::Water);
    AddEnemy("plane", {}, EnemyType::Air);
    TestTower& ground = AddTower("ground", {}, 1);
    TestTower& antiAir = AddTower("antiAir", {}, 1, EnemyType::Air);
    TestTower& radar = Place<TestTower>("radar");
    radar.Kind = TowerType::Passive;
    // The radar targets air and stands on the plane, so its empty list can only come from being
    // passive. Passive towers appear in neither list of active towers.
    radar.Target = EnemyType::Air;
    units->AddTower(radar);

    units->Process();

    EXPECT_EQ(ground.Collisions, (Strings {"enter boat"}));
    EXPECT_EQ(antiAir.Collisions, (Strings {"enter plane"}));
    EXPECT_TRUE(radar.Collisions.empty());
    EXPECT_EQ(units->GetActiveGroundTowers(), (UnitsManager::Towers {&ground}));
    EXPECT_EQ(units->GetActiveAirTowers(), (UnitsManager::Towers {&antiAir}));
    units->RemoveTower(radar);
    units->RemoveTower(antiAir);
    EXPECT_TRUE(units->GetActiveAirTowers().empty());
    EXPECT_EQ(units->GetActiveGroundTowers().size(), 1u);
}

TEST_F(UnitsManagerTest, RemovingAnEnemyLeavesTheOthersWhereTheyWere)
{
    AddEnemy("a", {1, 0});
    TestEnemy& b = AddEnemy("b", {2, 0});
    TestEnemy& c = AddEnemy("c", {3, 0});
    AddEnemy("plane", {1, 0}, EnemyType::Air);
    TestTower& tower = AddTower("gun", {}, 5);
    TestTower& antiAir = AddTower("antiAir", {}, 5, EnemyType::Air);
    TestPenetrativeBullet& bullet = AddPenetrativeBullet({50, 0}, 0.1f);
    units->Process();
    // Just the gun's list is cleared. The air tower keeps its first enter, so a single entry later
    // proves that nothing was added.
    tower.Collisions.clear();

    // Taking out the middle enemy is the hard case, since c's contact has to stay with c. If it
    // went astray, the next step would report a false enter or exit. The air tower and the distant
    // bullet show that other units are not disturbed.
    units->RemoveEnemy(b);

    units->Process();
    EXPECT_TRUE(tower.Collisions.empty()) << "a and c are still inside, b left without a call";
    EXPECT_EQ(antiAir.Collisions, (Strings {"enter plane"}));
    EXPECT_TRUE(bullet.Collisions.empty());
    MoveTo(c, {30, 0});
    units->Process();
    EXPECT_EQ(tower.Collisions, (Strings {"exit c"}));
}

TEST_F(UnitsManagerTest, RemovingAnUnregisteredUnitChangesNothing)
{
    AddEnemy("a", {});
    TestTower& tower = AddTower("gun", {}, 1);
    TestEnemy& stranger = Place<TestEnemy>("stranger");
    units->RemoveEnemy(stranger);
    // The same stranger is tried as a ground and then as an air enemy, so removal is checked for
    // both kinds.
    stranger.Kind = EnemyType::Air;
    units->RemoveEnemy(stranger);
    TestTower& otherTower = Place<TestTower>("other");
    units->RemoveTower(otherTower);
    EXPECT_EQ(units->GetActiveEnemies().size(), 1u);
    EXPECT_EQ(units->GetActiveGroundTowers().size(), 1u);
    units->Process();
    EXPECT_EQ(tower.Collisions, (Strings {"enter a"}));
}

TEST_F(UnitsManagerTest, APenetrativeBulletEntersAtMostTwoNewEnemiesPerStepNearerFirst)
{
    // All three touch the bullet. Walking down from the last enemy, c and b are this step's new
    // contacts, and b is the nearer to where the bullet came from.
    AddEnemy("a", {0.1f, 0});
    AddEnemy("b", {0.05f, 0});
    AddEnemy("c", {0.2f, 0});
    TestPenetrativeBullet& bullet = AddPenetrativeBullet({}, 0.5f);
    // From here the distances are 1.05 to b, 1.1 to a and 1.2 to c. The first step still takes c
    // over the nearer a, because the limit of two is reached while walking down the list, and the
    // sorting by distance covers just those two.
    bullet.SetPreviousPoint({-1, 0});

    units->Process();
    EXPECT_EQ(bullet.Collisions, (Strings {"enter b", "enter c"}));
    units->Process();
    EXPECT_EQ(bullet.Collisions, (Strings {"enter b", "enter c", "enter a"})) << "the third waits a step";
    units->Process();
    EXPECT_EQ(bullet.Collisions.size(), 3u);
}

TEST_F(UnitsManagerTest, APenetrativeBulletHitsTheLowerIndexedOfTwoEquallyNearEnemiesFirst)
{
    // Both are 0.1 away. The walk from the end of the list meets right first, so the tie has to be
    // settled in favour of left.
    AddEnemy("left", {-0.1f, 0});
    AddEnemy("right", {0.1f, 0});
    TestPenetrativeBullet& bullet = AddPenetrativeBullet({}, 0.5f);
    units->Process();
    EXPECT_EQ(bullet.Collisions, (Strings {"enter left", "enter right"}));
}

TEST_F(UnitsManagerTest, APenetrativeBulletUsedUpByItsFirstHitSparesTheSecondAndExitsAtOnce)
{
    AddEnemy("near", {0.1f, 0});
    TestEnemy& far = AddEnemy("far", {0.3f, 0});
    TestPenetrativeBullet& bullet = AddPenetrativeBullet({}, 0.5f);
    // The first enter now returns true, which tells the registry that the bullet is spent, so far
    // gets no call in that step.
    bullet.UsedUpOnHit = 1;
    units->Process();
    EXPECT_EQ(bullet.Collisions, (Strings {"enter near"}));

    bullet.UsedUpOnHit = 1000;
    MoveTo(far, {5, 0});
    units->Process();
    EXPECT_EQ(bullet.Collisions, (Strings {"enter near", "exit far"})) << "far was marked even though not entered";
}

TEST_F(UnitsManagerTest, ARemovedPenetrativeBulletStartsCleanWhenReused)
{
    AddEnemy("a", {});
    TestPenetrativeBullet& bullet = AddPenetrativeBullet({}, 0.5f);
    units->Process();
    // Removal has to empty the bullet's contacts. If a were still remembered, the reused bullet
    // would take it for an old contact and never enter it.
    units->RemoveBullet(bullet);
    EXPECT_EQ(bullet.InReach().Size(), 0u);
    units->AddBullet(bullet);
    units->Process();
    EXPECT_EQ(bullet.Collisions, (Strings {"enter a", "enter a"}));
}

TEST_F(UnitsManagerTest, NearestEnemySearchKeepsTheFirstOfEqualDistancesAndIgnoresAirEnemies)
{
    EXPECT_EQ(units->FindNearestEnemyWithDelta({}, 1.0f), nullptr);
    AddEnemy("plane", {}, EnemyType::Air);
    EXPECT_EQ(units->FindNearestEnemyWithDelta({}, 1.0f), nullptr) << "air enemies are never picked";

    // On the plane both first and second are exactly 0.5 away. With its height of 7 counted, first
    // would be far outside the radius.
    TestEnemy& first = AddEnemy("first", {0.5f, 0, 7});
    AddEnemy("second", {0, -0.5f});
    AddEnemy("outside", {2, 0});
    EXPECT_EQ(units->FindNearestEnemyWithDelta({}, 1.0f), &first) << "z is ignored, ties go to the first";
    EXPECT_EQ(units->FindNearestEnemyWithDelta({}, 0.5f), &first) << "the search radius is inclusive";
    EXPECT_EQ(units->FindNearestEnemyWithDelta({}, 0.4f), nullptr);
    // Its distance is about 0.22, so it wins although it was added last.
    TestEnemy& nearest = AddEnemy("nearest", {0.2f, 0.1f});
    EXPECT_EQ(units->FindNearestEnemyWithDelta({}, 1.0f), &nearest);
}

TEST_F(UnitsManagerTest, TheWorldsListsAreEmptyOnceItsRegistryIsGone)
{
    EXPECT_EQ(&world.Units(), units);
    AddEnemy("a", {});
    // The first root is the object that carries the registry and the pool. The tick lets the
    // destruction take effect without game time passing. From then on the fixture's own units and
    // pool pointers must not be used, and the world answers with the shared empty registry, so
    // callers need no null check.
    scene->GetRoot(0).Destroy();
    engine.Tick(0.0);
    EXPECT_EQ(&world.Units(), &IUnitsRegistry::Empty());
    EXPECT_TRUE(world.Units().GetActiveEnemies().empty());
    EXPECT_EQ(world.Units().FindNearestEnemyWithDelta({}, 1.0f), nullptr);
}
