/*
 * Lets a GreedySpecialsPlayer play on a small level and checks which abilities and boosters it
 * uses and when. The fixture collects the ids of used specials from the level's events. Control
 * goes from Prepare, which selects a special and returns the tile for it, to a tap on that tile
 * and then to Finish, which must follow the tap.
 */
#include "game/abilities/SpecialUnitsLevel.h"

#include "engine/core/Time.h"
#include "game/sim/GreedySpecialsPlayer.h"

#include <gtest/gtest.h>

using namespace gridhold;
using test::SpecialUnitsLevel;

namespace {

class GreedySpecialsPlayerTest : public ::testing::Test {
protected:
    GreedySpecialsPlayerTest()
    {
        _subscriptions += level.abilities->AbilityUsed.Subscribe(
            [this](const Ability& ability, const TileController&) { abilitiesUsed.push_back(ability.Id()); });
        _subscriptions += level.boosters->BoosterUsed.Subscribe(
            [this](const Booster& booster, const TileController&) { boostersUsed.push_back(booster.Id()); });
    }

    // The bot looks at the battle a few times a second for that long, and taps what it chose.
    void Play(double seconds, int lives = 20)
    {
        // Adding 0.5 rounds to the nearest step; the cast alone cuts, and a quotient of 49.99
        // would lose a step.
        const auto steps = static_cast<long long>(seconds / engine::Time::FixedStep + 0.5);
        for (long long step = 0; step < steps; ++step) {
            // The count starts anew in each call, so every Play begins with a look. At 50 steps a
            // second, Play(1.0) looks at steps 0, 12, 24, 36 and 48.
            if (step % LookEverySteps == 0) {
                // Null means there is nothing worth using at this look.
                if (const TileController* tile = player.Prepare(level.harness.GetEngine().GetTime().GameTime(), lives)) {
                    level.Tap(tile->Position());
                    EXPECT_TRUE(player.IsApplied());
                    player.Finish();
                }
            }
            level.harness.Step();
        }
    }

    static constexpr long long LookEverySteps = 12;

    // Declared before the player, which is built from its parts.
    SpecialUnitsLevel level;
    // The field has nothing under its interface that the bot would need.
    GreedySpecialsPlayer player {*level.hud, level.harness.GetMap(), level.harness.World(), [](engine::Vector2) { return true; }};
    std::vector<std::string> abilitiesUsed;
    std::vector<std::string> boostersUsed;

private:
    // As the last member it is destroyed first, before the lists its callbacks write to.
    engine::SubscriptionSet _subscriptions;
};

TEST_F(GreedySpecialsPlayerTest, TheBombGoesWhereTheCrowdWillBe)
{
    level.WaitForCooldown("bomb");
    std::vector<EnemyBaseController*> crowd;
    for (const float delta : {0.0f, 0.4f, 0.8f, 1.2f}) {
        crowd.push_back(&level.SpawnWalking("test_tank", delta));
    }
    Play(1.0);
    EXPECT_EQ(abilitiesUsed, std::vector<std::string> {"bomb"});
    // The bomb is chosen within the first second, but its damage is looked for only after this
    // further time, while the tanks walk on. Using it a second time is not checked.
    Play(2.5);
    const auto hit = std::count_if(crowd.begin(), crowd.end(), [](const EnemyBaseController* tank) { return tank->CurrentHealth() < 300.0f; });
    EXPECT_GE(hit, 3);
    EXPECT_TRUE(boostersUsed.empty());
}

TEST_F(GreedySpecialsPlayerTest, TheTeleportWaitsForAnEnemyCloseToTheBase)
{
    level.WaitForCooldown("teleport");
    // A lone trooper, 5 units from the base: not worth a bomb or an air strike.
    EnemyBaseController& trooper = level.SpawnWalking("trooper", 12.5f);
    int teleports = 0;
    const auto teleported = trooper.Teleported.Subscribe([&](EnemyBaseController&) { ++teleports; });
    // The two calls bracket the moment: after one second the trooper is still too far along the
    // road to be worth a teleport, within the next two it is not.
    Play(1.0);
    EXPECT_TRUE(abilitiesUsed.empty());
    Play(2.0);
    EXPECT_EQ(abilitiesUsed, std::vector<std::string> {"teleport"});
    EXPECT_EQ(teleports, 1);
}

TEST_F(GreedySpecialsPlayerTest, BoostersAreKeptForEnemiesAboutToTakeLives)
{
    // Seven units from the base at a unit a second.
    EnemyBaseController& tank = level.SpawnWalking("test_tank", 10.5f);
    // After two seconds about five units are left and no booster is spent; after four about three
    // are left and the bomb has gone.
    Play(2.0);
    EXPECT_TRUE(boostersUsed.empty());
    Play(2.0);
    EXPECT_EQ(boostersUsed, std::vector<std::string> {"booster_bomb"});
    EXPECT_EQ(level.Progress().GetBoosterCount(level.GetBooster("booster_bomb")), 1);
    Play(1.0);
    EXPECT_LT(tank.CurrentHealth(), 300.0f);
    EXPECT_TRUE(std::find(boostersUsed.begin(), boostersUsed.end(), "booster_lifes") == boostersUsed.end());

    // With lives that low, the lives booster goes too.
    Play(1.0, 3);
    EXPECT_NE(std::find(boostersUsed.begin(), boostersUsed.end(), "booster_lifes"), boostersUsed.end());
}

TEST_F(GreedySpecialsPlayerTest, ARefusedTapLeavesNoSelectionBehind)
{
    level.WaitForCooldown("teleport");
    level.SpawnWalking("trooper", 15.0f);
    const TileController* tile = nullptr;
    for (int look = 0; look < 3 && tile == nullptr; ++look) {
        tile = player.Prepare(level.harness.GetEngine().GetTime().GameTime(), 20);
        // Also runs after the look that found a tile, so the selection stands for 0.2 seconds
        // before the tap.
        level.harness.RunSeconds(0.2);
    }
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("teleport"));
    // The tap lands on grass, which the teleport refuses.
    level.Tap(SpecialUnitsLevel::GrassTile);
    EXPECT_FALSE(player.IsApplied());
    // Finish has to clear what Prepare selected, since the refused tap did not use it up.
    player.Finish();
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
    EXPECT_TRUE(abilitiesUsed.empty());
}

} // namespace
