/*
 * Feeds scripted touches, mouse buttons and keys through a headless source and checks what Input
 * reports. Source calls between two frames only take effect at the next BeginFrame, which also
 * moves touches on to their next phase and clears the one-frame down and up states. Each test
 * therefore alternates source calls with BeginFrame.
 */
#include "engine/input/HeadlessInputSource.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gridhold::engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    InputTest() { input.SetSource(&source); }

    std::vector<TouchPhase> Phases()
    {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < input.GetTouchCount(); ++i) {
            phases.push_back(input.GetTouch(i).Phase);
        }
        return phases;
    }

    // Declared before the input, which keeps a pointer to it, so it is destroyed after it.
    HeadlessInputSource source;
    Input input;
};

} // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesAndIsReportedInTheFrameItEnds)
{
    source.TouchDown(7, {10, 20});
    input.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase> {TouchPhase::Began});
    input.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase> {TouchPhase::Stationary});
    source.TouchMove(7, {15, 20});
    input.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase> {TouchPhase::Moved});
    EXPECT_EQ(input.GetTouch(0).Position, (Vector2 {15, 20}));
    source.TouchUp(7);
    input.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase> {TouchPhase::Ended});
    // An ended touch is reported for one frame and is gone in the next.
    input.BeginFrame();
    EXPECT_EQ(input.GetTouchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreBothSeen)
{
    source.TouchDown(1, {5, 5});
    source.TouchUp(1);
    source.MouseDown(MouseButton::Left);
    source.MouseUp(MouseButton::Left);
    source.KeyDown(Key::P);
    source.KeyUp(Key::P);
    input.BeginFrame();
    // A touch has one phase per frame, so the release is held back to the next frame. Buttons and
    // keys have separate down and up states and report the release at once.
    EXPECT_EQ(Phases(), std::vector<TouchPhase> {TouchPhase::Began});
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(input.GetKeyUp(Key::P));
    input.BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase> {TouchPhase::Ended});
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Left)) << "went-up lasts one frame";
    EXPECT_FALSE(input.GetKeyUp(Key::P));
}

TEST_F(InputTest, HeldKeysStayHeldAcrossFrames)
{
    source.KeyDown(Key::A);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::A));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::A));
    EXPECT_FALSE(input.GetKeyDown(Key::A));
    EXPECT_FALSE(input.GetKey(Key::D));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsSeenForItsWholeLife)
{
    input.SetMultiTouchEnabled(false);
    source.TouchDown(1, {0, 0});
    input.BeginFrame();
    source.TouchDown(2, {100, 0});
    input.BeginFrame();
    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Id, 1);

    source.TouchUp(1);
    // Reports the end of finger 1; the next frame drops it. Finger 2 then moves with no other
    // touch present and still must not be picked up halfway through its life.
    input.BeginFrame();
    source.TouchMove(2, {110, 0});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouchCount(), 0) << "the second finger stays ignored after the first is lifted";

    source.TouchUp(2);
    input.BeginFrame();
    // A finger that comes down after the others have gone is followed again, from Began.
    source.TouchDown(3, {50, 50});
    input.BeginFrame();
    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Id, 3);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);
}

TEST_F(InputTest, ScreenComesFromTheSourceAndDefaultsToTheReferenceCanvas)
{
    Input unfed;
    unfed.BeginFrame();
    EXPECT_EQ(unfed.GetScreen().Width, 1920);
    EXPECT_EQ(unfed.GetScreen().Height, 1080);
    EXPECT_EQ(unfed.GetTouchCount(), 0);

    // The safe area leaves 80 pixels free on either side: 80 + 2240 + 80 = 2400.
    source.SetScreen(ScreenMetrics {2400, 1080, Rect {80, 0, 2240, 1080}});
    input.BeginFrame();
    EXPECT_EQ(input.GetScreen().Width, 2400);
    EXPECT_EQ(input.GetScreen().SafeArea.x, 80.0f);
}
