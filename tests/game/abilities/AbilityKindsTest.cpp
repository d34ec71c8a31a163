/*
 * Checks what each kind of ability does to enemies: who is in range, how much damage they take,
 * and what is frozen, unshielded or teleported. Most tests place the ability through Use, stop the
 * level, spawn enemies at chosen distances and then drive the controller by hand with RunToTheEnd,
 * so that distances stay fixed. The blinking bulb and the teleport field depend on time passing
 * and run in the playing level instead. Expected health is written as the starting value minus
 * each hit.
 */
#include "game/abilities/SpecialUnitsLevel.h"

#include "engine/core/Time.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/BombObjectController.h"
#include "game/map/TileController.h"

#include <gtest/gtest.h>

#include <map>

using namespace gridhold;
using nlohmann::json;
using test::SpecialUnitsLevel;

namespace {

// Both bombs get the same blast radius, 1.5, exact in binary.
SpecialUnitsLevel::Options EqualRanges()
{
    // Edits the loaded bomb data so that its range equals the emp's. A distance of exactly 1.5
    // then tests the comparison at the edge and not rounding.
    return {.Edits = {{"abilities/bomb.json", [](json& bomb) { bomb["Range"] = 1.5; }}}};
}

class AbilityKindsTest : public ::testing::Test {
protected:
    // Takes the options so that a derived fixture can change the content before the level is
    // built.
    explicit AbilityKindsTest(SpecialUnitsLevel::Options options = {}) : level(std::move(options)) {}

    // Selects the ready ability and applies it to the tile; null when the tile was refused.
    AbilityBaseController* Use(std::string_view id, engine::Vector2 tile)
    {
        if (!level.AbilityButton(id).IsReady()) {
            level.WaitForCooldown(id);
        }
        level.Press(level.AbilityButton(id));
        // Read before the tap, because an accepted tap clears the selection and the controller
        // could no longer be reached this way.
        AbilityBaseController* controller = level.abilities->SelectedAbilityController();
        EXPECT_NE(controller, nullptr);
        level.Tap(tile);
        // A cleared selection is the sign that the tile was accepted; after a refusal the ability
        // stays selected.
        return level.abilities->SelectedAbility() == nullptr ? controller : nullptr;
    }

    // Runs the effect's steps with every enemy standing still.
    static void RunToTheEnd(AbilityBaseController& controller)
    {
        // The step limit turns an effect that never ends into a failed expectation instead of a
        // hanging test.
        for (int step = 0; controller.IsActive() && step < 100000; ++step) {
            controller.UpdateAbility();
        }
    }

    SpecialUnitsLevel level;
};

class BombRangeTest : public AbilityKindsTest {
protected:
    BombRangeTest() : AbilityKindsTest(EqualRanges()) {}
};

TEST_F(BombRangeTest, TheBombSparesAnEnemyAtItsRangeTheEmpHitsIt)
{
    const struct {
        const char* Ability;
        bool HitsTheEdge;
    } cases[] {{"bomb", false}, {"emp", true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Ability);
        AbilityBaseController* controller = Use(testCase.Ability, SpecialUnitsLevel::RoadTile);
        ASSERT_NE(controller, nullptr);
        // Stopped after the ability is placed and before enemies appear, so they neither walk nor
        // meet the effect before RunToTheEnd.
        level.harness.SetPlaying(false);
        EnemyBaseController& inside = level.SpawnEnemy("test_tank", SpecialUnitsLevel::RoadTile + engine::Vector2 {1.0f, 0.0f});
        EnemyBaseController& edge = level.SpawnEnemy("test_tank", SpecialUnitsLevel::RoadTile + engine::Vector2 {0.0f, 1.5f});
        EnemyBaseController& outside = level.SpawnEnemy("test_tank", SpecialUnitsLevel::RoadTile + engine::Vector2 {1.6f, 0.0f});
        RunToTheEnd(*controller);
        EXPECT_LT(inside.CurrentHealth(), 300.0f);
        // Compares two truth values, so one line covers both the case that must hit and the one
        // that must not.
        EXPECT_EQ(edge.CurrentHealth() < 300.0f, testCase.HitsTheEdge);
        EXPECT_FLOAT_EQ(outside.CurrentHealth(), 300.0f);
        // The level must play again, or the next case could wait for its cooldown in vain.
        level.harness.SetPlaying(true);
    }
}

TEST_F(AbilityKindsTest, TheEmpFreezesAndHurtsAnUnshieldedEnemyAndBreaksAShield)
{
    AbilityBaseController* controller = Use("emp", SpecialUnitsLevel::RoadTile);
    ASSERT_NE(controller, nullptr);
    level.harness.SetPlaying(false);
    EnemyBaseController& plain = level.SpawnEnemy("test_tank", SpecialUnitsLevel::RoadTile);
    EnemyBaseController& shielded = level.SpawnEnemy("shield_10", SpecialUnitsLevel::RoadTile);
    EnemyBaseController& aircraft = level.SpawnEnemy("airplane", SpecialUnitsLevel::RoadTile, "Air");
    // Read from the enemy before the effect, so the test does not depend on the airplane's
    // configured health.
    const float aircraftHealth = aircraft.CurrentHealth();
    RunToTheEnd(*controller);
    // The energy that breaks shields hurts an enemy without one as well.
    EXPECT_FLOAT_EQ(plain.CurrentHealth(), 300.0f - 40.0f - 20.0f);
    EXPECT_FLOAT_EQ(plain.SpeedRatio(), 0.0f);
    EXPECT_FALSE(shielded.HasActiveShield());
    EXPECT_FLOAT_EQ(shielded.SpeedRatio(), 0.0f);
    EXPECT_FLOAT_EQ(aircraft.CurrentHealth(), aircraftHealth);
    EXPECT_GT(aircraft.SpeedRatio(), 0.0f);
}

TEST_F(AbilityKindsTest, AnEnemyTheEmpKillsDiesOnce)
{
    AbilityBaseController* controller = Use("emp", SpecialUnitsLevel::RoadTile);
    ASSERT_NE(controller, nullptr);
    level.harness.SetPlaying(false);
    // 40 energy and 20 firearm damage: the energy alone kills it.
    EnemyBaseController& trooper = level.SpawnEnemy("trooper", SpecialUnitsLevel::RoadTile);
    // Leaves the trooper 30 health. The 40 energy kills it, and the 20 firearm damage that belongs
    // to the same blast must not raise Died a second time.
    trooper.TakeDamage(trooper.CurrentHealth() - 30.0f, DamageType::Firearm, false);
    int deaths = 0;
    const auto died = trooper.Died.Subscribe([&](EnemyBaseController&) { ++deaths; });
    RunToTheEnd(*controller);
    EXPECT_EQ(deaths, 1);
}

TEST_F(AbilityKindsTest, TheBombsBulbBlinksFasterUntilItStaysLit)
{
    AbilityBaseController* controller = Use("bomb", SpecialUnitsLevel::RoadTile);
    ASSERT_NE(controller, nullptr);
    const auto& bulb = *controller->GetSceneObject().FindChild("Bomb")->GetComponent<BombObjectController>();
    // The fuse burns for 2 seconds; the frames come after the placing one.
    std::vector<double> flashes;
    // Starting from the present state keeps a bulb that is already lit from being counted as a
    // flash; just changes from dark to lit are recorded.
    bool wasLit = bulb.IsLightOn();
    for (int frame = 1; frame <= 98; ++frame) {
        level.harness.Step();
        if (bulb.IsLightOn() && !wasLit) {
            flashes.push_back(frame * engine::Time::FixedStep);
        }
        wasLit = bulb.IsLightOn();
    }
    // Each flash comes after half of the fuse that was left: 1.0 of 2 seconds, then 0.5, 0.25 and
    // 0.125 later.
    const std::vector<double> expected {1.0, 1.5, 1.75, 1.875};
    ASSERT_EQ(flashes.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(flashes[index], expected[index], 0.05);
    }
    // No further flash was recorded after the fourth and the bulb is lit at the end, so it has
    // stayed on.
    EXPECT_TRUE(bulb.IsLightOn());
}

TEST_F(AbilityKindsTest, TheAirStrikeTakesAnyFreeTileAndBombsExactlyItsDropPoints)
{
    // Drop points 1 apart with a blast radius of 1, not reaching its edge: each enemy under a
    // point is hit once, the one beyond the pattern never.
    TileController& tower = *level.harness.GetMap().GetTile({-4.5f, 3.5f});
    // An inner object makes the tile occupied. What the object is does not matter here, so the
    // units pool serves.
    tower.SetInnerObject(&level.harness.GetUnitsPool());
    EXPECT_EQ(Use("airstrike", tower.Position()), nullptr);
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("airstrike"));
    // The refusal left the airstrike selected. Without this reset, the press inside the next Use
    // would drop the selection instead of making it.
    level.abilities->Reset();

    const engine::Vector2 centre {-4.5f, 2.5f};
    AbilityBaseController* controller = Use("airstrike", centre);
    ASSERT_NE(controller, nullptr);
    level.harness.SetPlaying(false);
    std::vector<EnemyBaseController*> underPoints;
    // The middle enemy is exactly 1 from both outer drop points, so a blast that included its edge
    // would hit it three times.
    for (const float x : {-5.5f, -4.5f, -3.5f}) {
        underPoints.push_back(&level.SpawnEnemy("test_tank", {x, centre.y}));
    }
    // Stands exactly 1 from the last drop point at x = -3.5, so it too depends on the edge being
    // left out.
    EnemyBaseController& beyond = level.SpawnEnemy("test_tank", {-2.5f, centre.y});
    // Forgets earlier sounds, so the count of 3 below is one explosion per drop point.
    level.Audio().ClearPlays();
    bool finished = false;
    const auto subscription = controller->OnFinished.Subscribe([&](AbilityBaseController&) { finished = true; });
    RunToTheEnd(*controller);
    for (EnemyBaseController* enemy : underPoints) {
        EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 300.0f - 60.0f);
    }
    EXPECT_FLOAT_EQ(beyond.CurrentHealth(), 300.0f);
    EXPECT_EQ(level.Audio().CountPlays("airstrike_explosion"), 3);
    EXPECT_TRUE(finished);
    const engine::Node& plane = controller->GetSceneObject().FindChild("AirPlane")->GetNode();
    EXPECT_FLOAT_EQ(plane.GetPosition().x, 11.0f);
    EXPECT_FLOAT_EQ(plane.GetPosition().y, centre.y);
    // Flying to the right, the picture that points up is turned a quarter clockwise.
    EXPECT_FLOAT_EQ(plane.GetRotation(), -90.0f);
}

TEST_F(AbilityKindsTest, TheTeleportFieldSendsEachEnemyBackOncePerPassage)
{
    // The wait comes before the troopers are spawned; otherwise they would walk past the field
    // during the 60 seconds.
    level.WaitForCooldown("teleport");
    // Troopers walk a unit a second from x = -10; the field stands at x = -4.5.
    EnemyBaseController& first = level.SpawnWalking("trooper", 5.5f);
    // The second argument is the distance walked: this trooper starts at -10 + 2.5 = -7.5, three
    // units before the field, and the other at -4.5, inside it.
    EnemyBaseController& later = level.SpawnWalking("trooper", 2.5f);
    std::map<const EnemyBaseController*, int> teleports;
    const auto count = [&](EnemyBaseController& enemy) { ++teleports[&enemy]; };
    const auto firstTeleported = first.Teleported.Subscribe(count);
    const auto laterTeleported = later.Teleported.Subscribe(count);
    AbilityBaseController* controller = Use("teleport", SpecialUnitsLevel::RoadTile);
    ASSERT_NE(controller, nullptr);
    level.harness.RunSeconds(0.5);
    EXPECT_EQ(teleports[&first], 1);
    EXPECT_EQ(teleports[&later], 0);
    // After 3.5 seconds the later trooper has reached the field. The first must still count 1, as
    // it was sent back once and not on each step it spent there.
    level.harness.RunSeconds(3.0);
    EXPECT_EQ(teleports[&first], 1);
    EXPECT_EQ(teleports[&later], 1);
    EXPECT_TRUE(controller->IsActive());
    // 0.5 + 3.0 + 0.6 = 4.1 seconds, just past the field's 4 second duration.
    level.harness.RunSeconds(0.6);
    EXPECT_FALSE(controller->IsActive());
}

} // namespace
