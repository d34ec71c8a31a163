/*
 * Checks which enemy a tap marks as the towers' target and when that mark is dropped. Two troopers
 * walk close together on a real headless level, and taps travel through the input source, so the
 * selection code runs as it does in play.
 */
#include "GameplayTestLevel.h"
#include "scenarios/TestScenes.h"

#include "content/enemies/Enemy.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/SelectorManager.h"
#include "game/input/UnitSelector.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/world/IUnitsRegistry.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

// Two troopers walking the test field's straight road, one step apart.
GameplayTestLevel::Options TwoTroopers()
{
    GameplayTestLevel::Options options;
    options.Scene = [](const ContentDatabase& content) {
        LevelScene scene = TestScenes::Field();
        const Enemy& trooper = *content.Enemies().Find("trooper");
        // The wave goes into the hard list because the options leave the difficulty at its
        // default, Hard.
        scene.Waves.WavesHard.push_back(TestScenes::Wave(1.0f, {TestScenes::Group(trooper, "Main", 2, 0.5f)}));
        return scene;
    };
    return options;
}

class TargetMarkingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(level.RunUntil([&] { return level.World().Units().GetActiveEnemies().size() == 2; }, 5.0));
        // Far enough down the road that the copies of teleported troopers start out of reach.
        level.RunSeconds(3.0);
    }

    // The index is looked up in the live list on each call, so a test should take its references
    // before anything leaves the field.
    EnemyBaseController& Enemy(std::size_t index) { return *level.World().Units().GetActiveEnemies()[index]; }
    void TapOn(const EnemyBaseController& enemy) { level.Tap(enemy.GetNode().GetPosition().XY()); }
    ITarget* Marked() const { return level.GetGameplay().CurrentSelectedTarget(); }
    bool ArrowShown() { return level.Selectors().GetSelectors().Unit->HasTarget(); }

    GameplayTestLevel level {TwoTroopers()};
};

} // namespace

TEST_F(TargetMarkingTest, ATeleportingEnemyCannotBeMarkedAndTheTapFallsToItsNeighbour)
{
    EnemyBaseController& leaving = Enemy(0);
    EnemyBaseController& neighbour = Enemy(1);
    leaving.Teleport();

    // The tap lands on the teleporting trooper, and its neighbour is near enough to take the mark
    // instead.
    TapOn(leaving);
    EXPECT_EQ(Marked(), &neighbour);
    EXPECT_TRUE(ArrowShown());

    // With both troopers teleporting no candidate is left, so the earlier mark is cleared too.
    neighbour.Teleport();
    TapOn(neighbour);
    EXPECT_EQ(Marked(), nullptr);
    EXPECT_FALSE(ArrowShown());
}

TEST_F(TargetMarkingTest, AMarkedEnemyTakenOffTheFieldIsForgotten)
{
    EnemyBaseController& enemy = Enemy(0);
    TapOn(enemy);
    ASSERT_EQ(Marked(), &enemy);

    level.GetUnitsPool().DespawnEnemy(enemy);
    EXPECT_EQ(Marked(), nullptr);
}

} // namespace gridhold::test
