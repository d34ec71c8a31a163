/*
 * Plays real waves on the test field to check what sets helicopters, tanks and troopers apart:
 * dropping passengers, driving tracks and leaving marks. Play builds a level with one wave and
 * takes the first step, after which First picks the spawned controller out of the active units and
 * Group gives access to the wave's bookkeeping. Time then passes only through the harness, so
 * expected moments follow from distance and speed, with tolerances for the fixed step. The last
 * test checks the mark rotation formula on its own, without a level.
 */
#include "scenarios/TestScenes.h"

#include "content/enemies/Enemy.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/HelicopterEnemyController.h"
#include "game/enemies/MarkAlignment.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/TankEnemyController.h"
#include "game/enemies/TrooperEnemyController.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

using namespace gridhold;

namespace {

class EnemyKindsTest : public ::testing::Test {
protected:
    // Plays one wave of a single group on the field.
    void Play(const char* enemy, const char* path, int count, const char* dropPath = "")
    {
        LevelScene scene = test::TestScenes::Field();
        EnemyGroupData group = test::TestScenes::Group(harness.GetEnemy(enemy), path, count, 30.0f);
        group.DropPath = dropPath;
        // The wave starts in the very first step.
        scene.Waves.WavesHard.push_back(test::TestScenes::Wave(0.0f, {group}));
        // The scene is moved into the harness, so the wave has to be added before this call. The
        // step after it spawns the first enemy, which First relies on.
        harness.BuildScene(std::move(scene));
        harness.Step();
    }

    // Looks only at the first group of the first wave, which is enough because Play makes just one
    // and the two-route test puts the group it asks about first.
    EnemyGroup& Group() const { return *harness.GetScenario().Waves().front()->Groups().front(); }

    // Searches air units before ground units and returns the first whose dynamic type matches.
    // Nothing valid can be returned when none does, so it records the failure and aborts.
    template <typename TController>
    TController& First() const
    {
        for (EnemyBaseController* enemy : harness.World().Units().GetActiveAirEnemies()) {
            if (auto* found = dynamic_cast<TController*>(enemy)) {
                return *found;
            }
        }
        for (EnemyBaseController* enemy : harness.World().Units().GetActiveEnemies()) {
            if (auto* found = dynamic_cast<TController*>(enemy)) {
                return *found;
            }
        }
        ADD_FAILURE() << "no such enemy";
        std::abort();
    }

    test::LevelHarness harness {{test::TestScenes::Enemies()}};
};

} // namespace

TEST_F(EnemyKindsTest, AHelicopterDropsItsTroopersAtItsDropPointAndFliesOn)
{
    // 1.1 units a second over the 5.5 units to the drop point: there after 5 s, then 1 s before
    // the first trooper and 0.5 s between the others.
    Play("helicopter", "Air", 1, "Drop");
    auto& helicopter = First<HelicopterEnemyController>();
    // The reward depends on what is still aboard: 45 with all three troopers, 10 + 2 x 5 = 20 as
    // soon as the first is out, and 10 once the last has left. The extra 20 is therefore lost with
    // the first drop.
    EXPECT_EQ(helicopter.GetActualReward(), 10 + 3 * 5 + 20);

    std::vector<double> dropTimes;
    double time = 0.0;
    int dropped = 0;
    while (time < 8.0) {
        harness.Step();
        time += engine::Time::FixedStep;
        // Polled after every step, so each recorded time is the end of the step in which the count
        // changed. With drops due at 6, 6.5 and 7 s, the 8 s limit leaves room for all three.
        if (helicopter.DropedEnemies() != dropped) {
            dropped = helicopter.DropedEnemies();
            dropTimes.push_back(time);
        }
        if (dropped == 1) {
            EXPECT_EQ(helicopter.GetActualReward(), 10 + 5 * 2);
        }
    }
    ASSERT_EQ(dropTimes.size(), 3u);
    const double arrival = 5.5 / 1.1;
    EXPECT_NEAR(dropTimes[0], arrival + 1.0, 0.05);
    // The tolerance is just over one fixed step of 0.02 s, since a drop can only happen on a step.
    EXPECT_NEAR(dropTimes[1] - dropTimes[0], 0.5, 0.021);
    EXPECT_NEAR(dropTimes[2] - dropTimes[1], 0.5, 0.021);
    EXPECT_EQ(helicopter.State(), DropEnemyState::MoveToEndPoint);
    EXPECT_EQ(helicopter.GetActualReward(), 10);
    // The troopers joined the group and walk the drop path.
    EXPECT_EQ(Group().TotalEnemiesCount(), 4);
    EXPECT_EQ(harness.World().Units().GetActiveEnemies().size(), 3u);
    // The drop point lies at x = -10 + 5.5 = -4.5, so a larger x shows that the helicopter went on
    // after the last drop.
    EXPECT_GT(helicopter.GetNode().GetPosition().x, -4.5f);
}

TEST_F(EnemyKindsTest, AHelicopterWhoseRouteEndsOnItsDropPointOrHasNoneReachesTheBaseThere)
{
    // A drop point on the last sample, and a route without any.
    LevelScene scene = test::TestScenes::Field();
    // Both routes are 5.5 units long and differ in height and in the drop mark, so any gap between
    // the arrivals comes from the dropping alone.
    scene.Paths.push_back({"DropAtEnd", PathKind::Grid, {{{-10, 4.5f}}, {{-4.5f, 4.5f}, false, true}}, {}, 12});
    scene.Paths.push_back({"NoDrop", PathKind::Grid, {{{-10, 2.5f}}, {{-4.5f, 2.5f}}}, {}, 12});
    EnemyGroupData dropAtEnd = test::TestScenes::Group(harness.GetEnemy("helicopter"), "DropAtEnd", 1);
    dropAtEnd.DropPath = "Drop";
    EnemyGroupData noDrop = test::TestScenes::Group(harness.GetEnemy("helicopter"), "NoDrop", 1);
    noDrop.DropPath = "Drop";
    scene.Waves.WavesHard.push_back(test::TestScenes::Wave(0.0f, {dropAtEnd, noDrop}));
    harness.BuildScene(std::move(scene));
    harness.Step();

    std::vector<std::pair<std::string, double>> arrivals;
    engine::SubscriptionSet subscriptions;
    double time = 0.0;
    for (EnemyBaseController* helicopter : harness.World().Units().GetActiveAirEnemies()) {
        // The handler runs inside Step, before the loop advances the clock, so a recorded time is
        // one step early. That 0.02 s lies within the 0.05 s tolerance.
        subscriptions += helicopter->ReachedTarget.Subscribe([&arrivals, &time](EnemyBaseController& arrived, float) {
            arrivals.emplace_back(arrived.Path()->GetSceneObject().GetName(), time);
        });
    }
    // The time limit ends the loop if a helicopter never arrives, and the size check below then
    // reports it.
    while (time < 10.0 && arrivals.size() < 2) {
        harness.Step();
        time += engine::Time::FixedStep;
    }
    // 5.5 units at 1.1 a second; the carrier then drops its three troopers 1, 1.5 and 2 s later.
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(arrivals[0].first, "NoDrop");
    EXPECT_NEAR(arrivals[0].second, 5.0, 0.05);
    EXPECT_EQ(arrivals[1].first, "DropAtEnd");
    // 5 s of flight plus the 2 s until the third trooper is out: arrival is held back until the
    // carrier is empty.
    EXPECT_NEAR(arrivals[1].second, 7.0, 0.05);
    EXPECT_EQ(Group().TotalEnemiesCount(), 4) << "the troopers were dropped before it left";
}

TEST_F(EnemyKindsTest, TanksDriveTheirTracksByTheCurvesTheyAreOnAndSlowedTanksLeaveShorterMarks)
{
    Play("test_tank", "Bend", 1);
    auto& tank = First<TankEnemyController>();
    engine::Animator& animator = *tank.GetSceneObject().GetComponent<engine::Animator>();
    const int left = engine::Animator::StringToHash(TankEnemyController::LeftTrackSpeed);
    const int right = engine::Animator::StringToHash(TankEnemyController::RightTrackSpeed);
    EXPECT_FLOAT_EQ(animator.GetFloat(left), 1.0f);

    harness.RunSeconds(4.0);
    // On the curve, which turns left.
    EXPECT_FLOAT_EQ(animator.GetFloat(left), 0.5f);
    // In a left turn the right track runs on the outside, so it speeds up by as much as the left
    // one slows down, and their mean stays at the straight-line value of 1.
    EXPECT_FLOAT_EQ(animator.GetFloat(right), 1.5f);
    harness.RunSeconds(4.0);
    EXPECT_FLOAT_EQ(animator.GetFloat(left), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat(right), 1.0f);

    engine::ParticleSystem& trail = *tank.GetSceneObject().FindChild("Body/Trail")->GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(trail.GetStartLifetime(), 3.0f);
    tank.AddTempFreezeModifierEffect(0.5f, 1.0f);
    // The new lifetime applies at once, without a step in between. Halving the speed takes it from
    // 3 to 2, so it does not shrink in proportion.
    EXPECT_FLOAT_EQ(trail.GetStartLifetime(), 2.0f);
    // Heading up the map, the marks are not turned (a full circle round or none).
    EXPECT_NEAR(std::remainder(trail.GetStartRotation(), 2.0f * std::numbers::pi_v<float>), 0.0f, 0.05f);
}

TEST_F(EnemyKindsTest, ATrooperLeavesAFootprintAtEachStepOfItsWalkOnlyWhileItWalks)
{
    Play("trooper", "Main", 1);
    auto& trooper = First<TrooperEnemyController>();
    const engine::SceneObject& body = trooper.CachedSceneObject().GetChild(0);
    const auto& left = *body.FindChild("LeftLeg")->GetComponent<engine::ParticleSystem>();
    const auto& right = *body.FindChild("RightLeg")->GetComponent<engine::ParticleSystem>();
    auto prints = [&] { return std::pair {left.GetEmittedCount(), right.GetEmittedCount()}; };

    // A round of the walk holds one step of each foot, the left one first.
    constexpr double round = EnemyTemplates::TrooperWalkClipSeconds;
    // A quarter of a round contains the left step but not yet the right one. Two further rounds
    // add one print for each foot, giving 3 and 2.
    harness.RunSeconds(round * 0.25);
    EXPECT_EQ(prints(), (std::pair {1LL, 0LL}));
    harness.RunSeconds(round * 2.0);
    EXPECT_EQ(prints(), (std::pair {3LL, 2LL}));

    // Stunned, the walk stops; fallen, the trooper walks no more.
    trooper.FreezeForSeconds(2.0f);
    // Stays inside the 2 s stun, so a print made here would come from a walk that failed to stop.
    harness.RunSeconds(1.5);
    EXPECT_EQ(prints(), (std::pair {3LL, 2LL}));
    trooper.TakeDamage(1e6f, DamageType::Energy, false);
    // Only 0.5 s of the stun was left, so for the last second death alone keeps the walk from
    // resuming.
    harness.RunSeconds(1.5);
    EXPECT_EQ(prints(), (std::pair {3LL, 2LL}));
}

TEST(MarkAlignmentTest, MarksTurnTheOtherWayRoundFromTheBody)
{
    // The angle is negated, converted to radians and expressed as a positive turn: 90 degrees
    // becomes -90, which is 270 degrees or 1.5 pi.
    EXPECT_NEAR(MarkAlignment::StartRotation(90.0f), 1.5f * std::numbers::pi_v<float>, 1e-5f);
    EXPECT_NEAR(MarkAlignment::StartRotation(-90.0f), 0.5f * std::numbers::pi_v<float>, 1e-5f);
}
