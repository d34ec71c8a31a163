/*
 * Checks the cooldown timer alone, with time passed in by hand through Tick. The value climbs from
 * 0 to the timeout and is held there; reaching it finishes the timer and raises OnFinished, and a
 * reset or a newly set value starts the wait again and raises OnReset. The fixture counts both
 * events.
 */
#include "content/abilities/Ability.h"
#include "game/abilities/AbilityTimer.h"
#include "game/progress/TestContent.h"

#include <gtest/gtest.h>

using namespace gridhold;
using gridhold::test::TestContent;
using nlohmann::json;

namespace {

class AbilityTimerTest : public ::testing::Test {
protected:
    AbilityTimerTest()
    {
        // The subscriptions are kept in a set that is declared last, so they are destroyed before
        // the timer and the counters their callbacks use.
        _subscriptions += _timer.OnFinished.Subscribe([this] { ++_finished; });
        _subscriptions += _timer.OnReset.Subscribe([this] { ++_resets; });
    }

    // Must be declared before the timer, whose initialiser reads the bomb from it.
    const TestContent _content;
    // The bomb's cooldown is 30 seconds.
    AbilityTimer _timer {_content.GetAbility("bomb")};
    int _finished = 0;
    int _resets = 0;
    engine::SubscriptionSet _subscriptions;
};

TEST_F(AbilityTimerTest, ANewTimerHasTheWholeCooldownToRun)
{
    EXPECT_FLOAT_EQ(_timer.Timeout(), 30.0f);
    EXPECT_FLOAT_EQ(_timer.CurrentValue(), 0.0f);
    EXPECT_FLOAT_EQ(_timer.Progress(), 0.0f);
    EXPECT_FALSE(_timer.IsFinished());
}

TEST_F(AbilityTimerTest, FinishesOnceWhenTheCooldownIsReachedAndStaysThere)
{
    _timer.Tick(29.5f);
    EXPECT_FALSE(_timer.IsFinished());
    EXPECT_FLOAT_EQ(_timer.Progress(), 29.5f / 30.0f);
    // 29.5 + 1.0 would be 30.5, but the value is held at 30. The tick after that must not raise
    // OnFinished again.
    _timer.Tick(1.0f);
    EXPECT_TRUE(_timer.IsFinished());
    EXPECT_FLOAT_EQ(_timer.CurrentValue(), 30.0f);
    _timer.Tick(5.0f);
    EXPECT_FLOAT_EQ(_timer.Progress(), 1.0f);
    EXPECT_EQ(_finished, 1);
}

TEST_F(AbilityTimerTest, ResettingOrSettingTheValueRestartsTheCooldown)
{
    _timer.Tick(30.0f);
    _timer.Reset(0.0f);
    EXPECT_FALSE(_timer.IsFinished());
    EXPECT_FLOAT_EQ(_timer.Progress(), 0.0f);
    _timer.Tick(30.0f);
    // 100 is cut to the 30 second timeout. Setting a value counts as a reset, so the timer is
    // unfinished even though its value is full.
    _timer.SetCurrentValue(100.0f);
    EXPECT_FLOAT_EQ(_timer.CurrentValue(), 30.0f);
    EXPECT_FALSE(_timer.IsFinished());
    EXPECT_EQ(_resets, 2);
    // Already at the cooldown: the next step finishes it.
    _timer.Tick(0.0f);
    EXPECT_TRUE(_timer.IsFinished());
    // One finish for each of the two full ticks and one for the tick of zero length.
    EXPECT_EQ(_finished, 3);
}

TEST(AbilityTimerWithoutCooldown, IsReadyAfterItsFirstStep)
{
    const TestContent content({{"abilities/bomb.json", [](json& bomb) { bomb["Cooldown"] = 0; }}});
    AbilityTimer timer(content.GetAbility("bomb"));
    // With a timeout of 0 the progress is defined as 1, not as 0 divided by 0. Being finished
    // still takes one tick.
    EXPECT_FLOAT_EQ(timer.Progress(), 1.0f);
    timer.Tick(0.02f);
    EXPECT_TRUE(timer.IsFinished());
}

} // namespace
