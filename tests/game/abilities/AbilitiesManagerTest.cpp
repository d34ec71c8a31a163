/*
 * Plays ability buttons and map taps through a whole level and checks the selection, the cooldown
 * timers, the road highlight and the running effects together. A press on a ready button selects
 * an ability and brings out its scene object; a tap on an accepted tile then clears the selection,
 * restarts the timer and leaves the controller among the active abilities until its effect ends. A
 * refused tap is used up but changes nothing. The tests share one level per case, so simulated
 * seconds add up from step to step and the cooldown has to run before anything can be selected.
 */
#include "game/abilities/SpecialUnitsLevel.h"

#include "engine/core/Log.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/AbilityTimer.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using test::SpecialUnitsLevel;

namespace {

class AbilitiesManagerTest : public ::testing::Test {
protected:
    // Finds the timer by ability id. A reference must be returned, so an unknown id records a
    // failure and then aborts the whole test program.
    const AbilityTimer& TimerOf(std::string_view id) const
    {
        for (const auto& timer : level.abilities->Timers()) {
            if (timer->GetAbility().Id() == id) {
                return *timer;
            }
        }
        ADD_FAILURE() << "no timer for " << id;
        std::abort();
    }

    bool RoadHighlighted() { return level.RoadLayer().IsShown(); }
    // The road markers shrink away for a moment after the highlight is switched off.
    bool RoadHighlightGone()
    {
        // Advances the level by half a second, which counts towards any fuse or cooldown the
        // calling test measures.
        level.harness.RunSeconds(0.5);
        return !level.RoadLayer().IsShown();
    }

    SpecialUnitsLevel level;
};

TEST_F(AbilitiesManagerTest, EveryAbilityOfTheSideHasATimerAndAButton)
{
    ASSERT_EQ(level.hud->AbilityButtons().size(), 4u);
    ASSERT_EQ(level.abilities->Timers().size(), 4u);
    // Buttons and timers must stand in the same order. Addresses are compared, so both have to
    // refer to the same ability object, not just to equal ones.
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_EQ(&level.hud->AbilityButtons()[index]->TargetAbility(), &level.abilities->Timers()[index]->GetAbility());
        EXPECT_TRUE(level.hud->AbilityButtons()[index]->IsEnabled());
    }
}

TEST_F(AbilitiesManagerTest, NothingCanBeSelectedBeforeTheFirstCooldownHasRun)
{
    AbilityButton& bomb = level.AbilityButton("bomb");
    // The bomb's cooldown is 30 seconds: 29.9 is just short of it, and the further 0.12 brings the
    // clock to 30.02.
    level.harness.RunSeconds(29.9);
    level.Press(bomb);
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
    // False means that no ability claimed the tap, so it is left to the map.
    EXPECT_FALSE(level.Tap(SpecialUnitsLevel::RoadTile));

    level.harness.RunSeconds(0.12);
    EXPECT_TRUE(bomb.IsReady());
    LogCapture log;
    level.Press(bomb);
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("bomb"));
    EXPECT_TRUE(bomb.IsSelected());
    EXPECT_TRUE(RoadHighlighted());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Select Ability bomb"));
}

TEST_F(AbilitiesManagerTest, PressingAReadyButtonTwiceSelectsThenDropsAndReturnsTheObjectEachTime)
{
    level.WaitForCooldown("bomb");
    AbilityButton& bomb = level.AbilityButton("bomb");
    // The second round shows that the object put away by the first can be brought out again.
    for (int round = 0; round < 2; ++round) {
        level.Press(bomb);
        // Fetched while the ability is selected, since the pointer is needed after the drop to
        // check that its object was switched off.
        AbilityBaseController* controller = level.abilities->SelectedAbilityController();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->GetSceneObject().IsActiveSelf());
        level.Press(bomb);
        EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
        EXPECT_FALSE(bomb.IsSelected());
        EXPECT_FALSE(controller->GetSceneObject().IsActiveSelf());
        EXPECT_TRUE(RoadHighlightGone());
    }
}

TEST_F(AbilitiesManagerTest, ARefusedTileKeepsTheSelectionAndTheCooldown)
{
    level.WaitForCooldown("bomb");
    level.Press(level.AbilityButton("bomb"));
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::GrassTile));
    // Outside the map there is no tile at all; the tap is still used up.
    EXPECT_TRUE(level.Tap({50.0f, 50.0f}));
    // The finished timer and the empty active list show that the ability can still be used on
    // another tile without waiting.
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("bomb"));
    EXPECT_TRUE(TimerOf("bomb").IsFinished());
    EXPECT_TRUE(level.abilities->ActiveAbilities().empty());
}

TEST_F(AbilitiesManagerTest, AUseRestartsTheCooldownAndTheEffectRunsUntilItsEnd)
{
    level.WaitForCooldown("bomb");
    AbilityButton& bomb = level.AbilityButton("bomb");
    level.Press(bomb);
    AbilityBaseController* controller = level.abilities->SelectedAbilityController();
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::RoadTile));
    EXPECT_FLOAT_EQ(TimerOf("bomb").Progress(), 0.0f);
    EXPECT_FALSE(bomb.IsReady());
    EXPECT_FALSE(bomb.IsSelected());
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
    EXPECT_TRUE(RoadHighlightGone());
    // The controller that was selected is the one that now runs; no second one takes its place.
    EXPECT_EQ(level.abilities->ActiveAbilities(), std::vector<AbilityBaseController*> {controller});
    // The next tap goes to the map again.
    EXPECT_FALSE(level.Tap(SpecialUnitsLevel::RoadTile));

    // Fuse of 2 seconds, then the bang shows for 2 more (half a second went by above).
    level.harness.RunSeconds(3.4);
    EXPECT_TRUE(controller->GetSceneObject().IsActiveSelf());
    // 0.5 + 3.4 = 3.9 seconds is still inside the effect's 4 seconds, and 0.2 more makes 4.1, past
    // its end.
    level.harness.RunSeconds(0.2);
    EXPECT_TRUE(level.abilities->ActiveAbilities().empty());
    EXPECT_FALSE(controller->GetSceneObject().IsActiveSelf());
}

TEST_F(AbilitiesManagerTest, ACoolingDownButtonCancelsAnotherSelectionButNeverSelects)
{
    // The teleport's 60 seconds outlast the 30 of the bomb and the 40 of the emp, so one wait
    // makes all three ready.
    level.WaitForCooldown("teleport");
    level.Press(level.AbilityButton("bomb"));
    // Using the bomb puts its button back into cooldown, which the last press of this test relies
    // on.
    level.Tap(SpecialUnitsLevel::RoadTile);
    level.Press(level.AbilityButton("emp"));
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("emp"));
    // Another ready button switches the selection.
    level.Press(level.AbilityButton("teleport"));
    EXPECT_EQ(level.abilities->SelectedAbility(), &level.GetAbility("teleport"));
    EXPECT_FALSE(level.AbilityButton("emp").IsSelected());
    level.Press(level.AbilityButton("bomb"));
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
    EXPECT_FALSE(level.AbilityButton("teleport").IsSelected());
    EXPECT_TRUE(RoadHighlightGone());
}

TEST_F(AbilitiesManagerTest, TheRouterGatesSelectingAndApplying)
{
    level.WaitForCooldown("bomb");
    const Ability& bomb = level.GetAbility("bomb");
    // The apply id contains the tile's position to two decimals, so permission can be given for a
    // single tile.
    const std::string applyId = bomb.GetApplyActionId(TileController::MakeTileId(SpecialUnitsLevel::RoadTile));
    EXPECT_EQ(applyId, "ability_bomb_apply_tile_-4.50_0.50");

    // An empty set allows no action at all, so even a ready button does not select.
    level.router->SetAllowedActions(InputRouter::ActionSet {});
    level.Press(level.AbilityButton("bomb"));
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);

    // Selecting is allowed but applying is not: the tap is used up, while the selection and the
    // finished cooldown stay as they were.
    level.router->SetAllowedActions(InputRouter::ActionSet {bomb.SelectActionId()});
    level.Press(level.AbilityButton("bomb"));
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::RoadTile));
    EXPECT_EQ(level.abilities->SelectedAbility(), &bomb);
    EXPECT_TRUE(TimerOf("bomb").IsFinished());

    level.router->SetAllowedActions(InputRouter::ActionSet {applyId});
    EXPECT_TRUE(level.Tap(SpecialUnitsLevel::RoadTile));
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
}

TEST(AbilitiesDisabledTest, InAnIronLevelWithoutAbilitiesTheButtonsAreOffAndTheTimersStand)
{
    SpecialUnitsLevel level({.DisableAbilities = true});
    // 70 seconds is longer than even the teleport's 60, so a timer that ran at all would be
    // visible below.
    level.harness.RunSeconds(70.0);
    for (AbilityButton* button : level.hud->AbilityButtons()) {
        EXPECT_FALSE(button->IsEnabled());
        EXPECT_FALSE(level.Press(*button));
    }
    for (const auto& timer : level.abilities->Timers()) {
        EXPECT_FLOAT_EQ(timer->CurrentValue(), 0.0f);
    }
    EXPECT_EQ(level.abilities->SelectedAbility(), nullptr);
}

} // namespace
