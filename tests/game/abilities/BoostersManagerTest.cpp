/*
 * Plays the booster panel in a whole level: opening it, selecting a booster, applying it with a
 * tap and watching stock, selection and effects. Boosters are limited by a count kept in the
 * progress, not by a cooldown, and an item is spent when a tap is accepted, not when the booster
 * is selected. The panel, the booster selection and the ability selection affect each other, so
 * opening or closing one side drops what the other had selected. The blast tests stop the level
 * after placing the booster and step its controller by hand.
 */
#include "game/abilities/SpecialUnitsLevel.h"

#include "engine/core/Log.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/BoosterBaseController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using test::SpecialUnitsLevel;

namespace {

class BoostersManagerTest : public ::testing::Test {
protected:
    // Opens the panel and picks the booster.
    void Select(std::string_view id)
    {
        // The panel button is a toggle, so pressing it while the panel is open would close it.
        if (!level.hud->IsActive()) {
            level.PressPanelToggle();
        }
        level.Press(level.BoosterButton(id));
    }

    // Runs a bomb's fuse with every enemy standing still.
    static void Detonate(BoosterBaseController& controller)
    {
        // The limit keeps a bomb that never finishes from hanging the test.
        for (int step = 0; controller.IsActive() && step < 10000; ++step) {
            controller.UpdateBooster();
        }
    }

    SpecialUnitsLevel level;
};

TEST_F(BoostersManagerTest, ThePanelStartsClosedWithAButtonPerBoosterShowingTheStock)
{
    EXPECT_FALSE(level.hud->IsActive());
    EXPECT_TRUE(level.hud->IsPanelButtonShown());
    ASSERT_EQ(level.hud->BoosterButtons().size(), 4u);
    EXPECT_EQ(level.BoosterButton("booster_bomb").Count(), 2);
    EXPECT_EQ(level.BoosterButton("booster_emp").Count(), 1);
    level.PressPanelToggle();
    EXPECT_TRUE(level.hud->IsActive());
}

TEST(HardcoreBoostersTest, TheHardcoreCampaignModeHasNoBoosterPanel)
{
    SpecialUnitsLevel level({.Mode = CampaignMode::Hardcore});
    EXPECT_FALSE(level.hud->IsPanelButtonShown());
    // The button is hidden, and a press sent to it anyway must not open the panel.
    level.PressPanelToggle();
    EXPECT_FALSE(level.hud->IsActive());
}

TEST_F(BoostersManagerTest, BoosterAndAbilitySelectionsExcludeEachOther)
{
    level.WaitForCooldown("bomb");
    level.Press(level.AbilityButton("bomb"));
    // Opening the panel is enough to drop the selected ability; no booster has to be picked.
    level.PressPanelToggle();
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);

    LogCapture log;
    level.Press(level.BoosterButton("booster_bomb"));
    EXPECT_EQ(level.boosters->SelectedBooster(), &level.GetBooster("booster_bomb"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Select Booster booster_bomb"));
    // A single press does three things: it drops the booster, closes the panel and selects the
    // ability.
    level.Press(level.AbilityButton("bomb"));
    EXPECT_EQ(level.boosters->SelectedBooster(), nullptr);
    EXPECT_FALSE(level.hud->IsActive());
    EXPECT_FALSE(level.BoosterButton("booster_bomb").IsSelected());
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("bomb"));

    // Closing the panel drops a booster selection too.
    level.abilities->Reset();
    Select("booster_emp");
    // Kept before the panel closes, because afterwards the manager no longer names a selected
    // controller whose object could be checked.
    BoosterBaseController* controller = level.boosters->SelectedBoosterController();
    level.PressPanelToggle();
    EXPECT_EQ(level.boosters->SelectedBooster(), nullptr);
    EXPECT_FALSE(controller->GetSceneObject().IsActiveSelf());
}

TEST_F(BoostersManagerTest, ResetDropsTheSelectionAndClosesThePanel)
{
    Select("booster_bomb");
    BoosterBaseController* controller = level.boosters->SelectedBoosterController();
    level.boosters->Reset();
    EXPECT_EQ(level.boosters->SelectedBooster(), nullptr);
    EXPECT_FALSE(level.BoosterButton("booster_bomb").IsSelected());
    EXPECT_FALSE(controller->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(level.hud->IsActive());
    // Nothing was spent, and the next tap is the map's again.
    EXPECT_EQ(level.Progress().GetBoosterCount(level.GetBooster("booster_bomb")), 2);
    EXPECT_FALSE(level.Tap(SpecialUnitsLevel::RoadTile));
}

TEST_F(BoostersManagerTest, ARefusedTapSpendsNothing)
{
    Select("booster_bomb");
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::GrassTile));
    // The first tap failed because of the tile. This one is on a tile the booster accepts, and the
    // router refuses it instead.
    level.router->SetAllowedActions(InputRouter::ActionSet {});
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::RoadTile));
    // After both refusals the booster is still selected, so the permitted tap below needs no new
    // press.
    EXPECT_EQ(level.boosters->SelectedBooster(), &level.GetBooster("booster_bomb"));
    EXPECT_EQ(level.Progress().GetBoosterCount(level.GetBooster("booster_bomb")), 2);
    EXPECT_EQ(level.BoosterButton("booster_bomb").Count(), 2);

    // The apply action is the booster's apply id followed directly by the tile id.
    level.router->SetAllowedActions(InputRouter::ActionSet {"booster_bomb_apply_tile_-4.50_0.50"});
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::RoadTile));
    // The accepted tap takes the stock from 2 to 1.
    EXPECT_EQ(level.Progress().GetBoosterCount(level.GetBooster("booster_bomb")), 1);
}

TEST_F(BoostersManagerTest, TheMoneyBoosterPaysOnTheTapBeforeItsAnimation)
{
    std::vector<int> money;
    // Subscribed before the tap, since the payment is raised during it.
    const auto paid = level.boosters->MoneyBoosterApplied.Subscribe([&](int value) { money.push_back(value); });
    Select("booster_money");
    // Any tile will do.
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::GrassTile));
    EXPECT_EQ(money, std::vector<int> {100});
    ASSERT_EQ(level.boosters->ActiveBoosters().size(), 1u);
    BoosterBaseController& running = *level.boosters->ActiveBoosters()[0];
    level.harness.RunSeconds(2.0);
    EXPECT_TRUE(level.boosters->ActiveBoosters().empty());
    EXPECT_FALSE(running.GetSceneObject().IsActiveSelf());
    // Still a single entry: the end of the animation must not pay a second time.
    EXPECT_EQ(money, std::vector<int> {100});
}

TEST_F(BoostersManagerTest, TheLastItemLocksItsButton)
{
    // The level starts with one item of this booster, so a single use empties the stock.
    Select("booster_lifes");
    std::vector<int> lifes;
    const auto given = level.boosters->LifesBoosterApplied.Subscribe([&](int value) { lifes.push_back(value); });
    level.Tap(SpecialUnitsLevel::RoadTile);
    EXPECT_EQ(lifes, std::vector<int> {5});
    BoosterButton& button = level.BoosterButton("booster_lifes");
    EXPECT_EQ(button.Count(), 0);
    EXPECT_FALSE(button.IsReady());
    EXPECT_EQ(level.Progress().GetBoosterCount(level.GetBooster("booster_lifes")), 0);
    // With nothing left, a press on the button is ignored and cannot start a selection.
    level.Press(button);
    EXPECT_EQ(level.boosters->SelectedBooster(), nullptr);
}

TEST_F(BoostersManagerTest, TheBombBoosterHitsAircraftTheBombAbilityDoesNot)
{
    Select("booster_bomb");
    // Taken before the tap, which clears the selection but leaves this controller running the
    // fuse.
    BoosterBaseController* controller = level.boosters->SelectedBoosterController();
    level.Tap(SpecialUnitsLevel::RoadTile);
    level.harness.SetPlaying(false);
    EnemyBaseController& aircraft = level.SpawnEnemy("airplane", SpecialUnitsLevel::RoadTile, "Air");
    // Its range of 1.5 includes its edge.
    EnemyBaseController& edge = level.SpawnEnemy("test_tank", SpecialUnitsLevel::RoadTile + engine::Vector2 {1.5f, 0.0f});
    const float aircraftHealth = aircraft.CurrentHealth();
    Detonate(*controller);
    // The blast does 150 damage, and health stops at 0, so the expected value holds for an
    // airplane with less health than that as well.
    EXPECT_FLOAT_EQ(aircraft.CurrentHealth(), std::max(aircraftHealth - 150.0f, 0.0f));
    EXPECT_FLOAT_EQ(edge.CurrentHealth(), 300.0f - 150.0f);

    // The level has to play again for the bomb ability's cooldown to run.
    level.harness.SetPlaying(true);
    level.WaitForCooldown("bomb");
    level.Press(level.AbilityButton("bomb"));
    AbilityBaseController* bomb = level.abilities->SelectedAbilityController();
    level.Tap(SpecialUnitsLevel::RoadTile);
    level.harness.SetPlaying(false);
    // A fresh aircraft, because the first one was damaged and may be dead.
    EnemyBaseController& another = level.SpawnEnemy("airplane", SpecialUnitsLevel::RoadTile, "Air");
    const float anotherHealth = another.CurrentHealth();
    for (int step = 0; bomb->IsActive() && step < 10000; ++step) {
        bomb->UpdateAbility();
    }
    // The ability's bomb goes off on the same tile and leaves the aircraft's health untouched.
    EXPECT_FLOAT_EQ(another.CurrentHealth(), anotherHealth);
}

// The counterpart of the emp ability, which costs an unshielded tank 60 health. The booster leaves
// the tank at 300 and just stops it, with a speed ratio of 0.
TEST_F(BoostersManagerTest, TheEmpBoosterOnlyFreezesAnUnshieldedEnemyAndTakesAWholeShield)
{
    Select("booster_emp");
    BoosterBaseController* controller = level.boosters->SelectedBoosterController();
    level.Tap(SpecialUnitsLevel::RoadTile);
    level.harness.SetPlaying(false);
    EnemyBaseController& plain = level.SpawnEnemy("test_tank", SpecialUnitsLevel::RoadTile);
    EnemyBaseController& shielded = level.SpawnEnemy("shield_10", SpecialUnitsLevel::RoadTile);
    Detonate(*controller);
    EXPECT_FLOAT_EQ(plain.CurrentHealth(), 300.0f);
    EXPECT_FLOAT_EQ(plain.SpeedRatio(), 0.0f);
    EXPECT_FALSE(shielded.HasActiveShield());
    // The shield takes the blow and the health beneath it stays at 100. The small tolerance allows
    // for rounding in the damage sum.
    EXPECT_NEAR(shielded.CurrentHealth(), 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(shielded.SpeedRatio(), 0.0f);
}

} // namespace
