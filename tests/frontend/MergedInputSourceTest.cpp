/*
 * Joins two headless sources in a MergedInputSource and checks how the screen, touches, keys and
 * wheel come out of one read.
 */
#include "engine/input/HeadlessInputSource.h"
#include "frontend/MergedInputSource.h"

#include <gtest/gtest.h>

namespace gridhold::frontend {
namespace {

TEST(MergedInputSource, ThePersonAndTheBotAreReadAsOneInputOnThePersonsScreen)
{
    engine::HeadlessInputSource person;
    engine::HeadlessInputSource bot;
    person.SetScreen(engine::ScreenMetrics::FullScreen(1280, 720));
    person.TouchDown(1, {100.0f, 100.0f});
    person.KeyDown(engine::Key::W);
    bot.TouchDown(1, {500.0f, 300.0f});
    bot.Wheel(1.0f);
    MergedInputSource merged(person, bot);
    engine::InputState state;
    merged.ReadFrame(state);
    EXPECT_EQ(state.Screen.Width, 1280);
    ASSERT_EQ(state.Touches.size(), 2u);
    EXPECT_EQ(state.Touches[0].Id, 1);
    // Both sources use touch id 1, so the bot's ids are shifted to keep the two fingers apart.
    EXPECT_EQ(state.Touches[1].Id, 1 + MergedInputSource::SecondTouchIds);
    EXPECT_EQ(state.Touches[1].Position, (engine::Vector2 {500.0f, 300.0f}));
    EXPECT_TRUE(state.KeysHeld.test(static_cast<std::size_t>(engine::Key::W)));
    EXPECT_FLOAT_EQ(state.WheelDelta, 1.0f);

    bot.TouchUp(1);
    merged.ReadFrame(state);
    ASSERT_EQ(state.Touches.size(), 2u);
    EXPECT_EQ(state.Touches[1].Phase, engine::TouchPhase::Ended);
    // A lifted touch is reported once as ended; the next read drops it and leaves only the
    // person's.
    merged.ReadFrame(state);
    EXPECT_EQ(state.Touches.size(), 1u);
}

} // namespace
} // namespace gridhold::frontend
