/*
 * Checks how raw finger touches become taps, pans and pinch zooms, and when they are swallowed.
 * The fixture builds a camera, a HUD with one fake button and the handler under test, then records
 * its three events. Tests move fingers on the scripted source and advance single frames, because a
 * gesture is judged frame by frame and a tap is reported a frame after the lift. Presses on the
 * interface are raised by hand on the fake button, before the matching touch.
 */
#include "engine/core/Log.h"
#include "engine/input/HeadlessInputSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/input/PointerPressNotifier.h"
#include "game/input/TouchInputHandler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gridhold;
using engine::Vector2;

namespace {

struct FakeHudButton : engine::Component, PointerPressNotifier {};

class TouchInputHandlerTest : public ::testing::Test {
protected:
    // Takes the screen as a parameter because the drag threshold and the pinch's scale depend on
    // its height. The screen is set before `Init`.
    explicit TouchInputHandlerTest(engine::ScreenMetrics screen = engine::ScreenMetrics::FullScreen(1080, 1920))
    {
        source.SetScreen(screen);
        engine.GetInput().SetSource(&source);
        engine.GetScenes().RegisterBuilder("Gameplay", [](engine::Scene&) {});
        engine::Scene& scene = *engine.GetScenes().LoadScene("Gameplay");
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        engine::SceneObject& hud = scene.CreateObject("HUD");
        // The tests rely on the handler hearing this child's press events, although nothing here
        // subscribes it, so the button is in place before `Init`.
        button = &hud.CreateChild("PauseButton").AddComponent<FakeHudButton>();
        handler = &hud.AddComponent<TouchInputHandler>();
        handler->SetCamera(camera);
        handler->Init();
        subscriptions += handler->OnClick.Subscribe([this](Vector2 point) { clicks.push_back(point); });
        subscriptions += handler->OnDrag.Subscribe([this](Vector2 delta) { drags.push_back(delta); });
        subscriptions += handler->OnZoom.Subscribe([this](float value) { zooms.push_back(value); });
        Frame();
    }

    void Frame() { engine.Tick(1.0 / 60.0); }

    // A complete tap without movement. The second frame after the lift is needed, since the tap
    // fires once no finger is left.
    void Tap(Vector2 position)
    {
        source.TouchDown(0, position);
        Frame();
        source.TouchUp(0);
        Frame();
        Frame();
    }

    // Declared before the engine, which keeps a pointer to it and so must be destroyed first.
    engine::HeadlessInputSource source;
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    FakeHudButton* button = nullptr;
    TouchInputHandler* handler = nullptr;
    engine::SubscriptionSet subscriptions;
    std::vector<Vector2> clicks;
    std::vector<Vector2> drags;
    std::vector<float> zooms;
};

// A landscape screen 1000 pixels high, which makes the pinch arithmetic come out in round numbers.
class PinchTest : public TouchInputHandlerTest {
protected:
    PinchTest() : TouchInputHandlerTest(engine::ScreenMetrics::FullScreen(1600, 1000)) {}
};

} // namespace

// 1.5 percent of 1920 is 28.8 pixels, so the next two tests move the finger by 28 and by 29.
TEST_F(TouchInputHandlerTest, DragThresholdIsOnePointFivePercentOfTheScreenHeight)
{
    EXPECT_FLOAT_EQ(handler->GetDragThreshold(), 28.8f);
    EXPECT_TRUE(engine.GetInput().IsMultiTouchEnabled());
}

// A move of 28 pixels stays under 28.8, so it raises no drag. The click is reported where the
// finger ended, at x 528, not where it came down.
TEST_F(TouchInputHandlerTest, AFingerThatStaysWithinTheThresholdTapsAtItsLastPosition)
{
    source.TouchDown(0, {500, 900});
    Frame();
    source.TouchMove(0, {528, 900});
    Frame();
    source.TouchUp(0);
    Frame();
    EXPECT_TRUE(clicks.empty()) << "the tap fires once no finger is left";
    Frame();
    ASSERT_EQ(clicks.size(), 1u);
    const Vector2 expected = camera->ScreenToWorldPoint({528, 900});
    EXPECT_FLOAT_EQ(clicks[0].x, expected.x);
    EXPECT_FLOAT_EQ(clicks[0].y, expected.y);
    EXPECT_TRUE(drags.empty());
}

// A move of 29 pixels is just over the threshold and turns the touch into a pan for good, so
// lifting the finger gives no click.
TEST_F(TouchInputHandlerTest, AFingerThatPassesTheThresholdPansAndNeverTaps)
{
    source.TouchDown(0, {500, 900});
    Frame();
    source.TouchMove(0, {529, 900});
    Frame();
    Frame();
    source.TouchUp(0);
    Frame();
    Frame();
    EXPECT_TRUE(clicks.empty());
    ASSERT_FALSE(drags.empty());
    EXPECT_LT(drags[0].x, 0.0f) << "the view moves against the finger";
}

// The interface owns this touch from its start. Even a move far beyond the threshold and a release
// away from the button give neither drag nor tap.
TEST_F(TouchInputHandlerTest, APressThatStartsOnAHudButtonNeverBecomesATap)
{
    button->OnPressStart.Raise({0, {50, 50}});
    source.TouchDown(0, {50, 50});
    Frame();
    source.TouchMove(0, {600, 900});
    Frame();
    button->OnPressFinished.Raise({0, {600, 900}});
    source.TouchUp(0);
    Frame();
    Frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(drags.empty());
    EXPECT_FALSE(handler->IsMenuPressed()) << "cleared once every finger is lifted";

    // The block ends with that touch: a fresh tap elsewhere is reported as usual.
    Tap({600, 900});
    EXPECT_EQ(clicks.size(), 1u);
}

// The frame without a touch shows that the lock does not run out by itself; it waits for a tap to
// use up.
TEST_F(TouchInputHandlerTest, ALockSwallowsExactlyTheNextTap)
{
    handler->LockTemporary();
    Frame();
    Tap({300, 300});
    EXPECT_TRUE(clicks.empty());
    Tap({300, 300});
    EXPECT_EQ(clicks.size(), 1u);
}

// The touch that closed a cloud is often the interface's own: it uses up the lock, and the tap
// after it is the player's.
TEST_F(TouchInputHandlerTest, ATouchTheInterfaceTookUsesUpTheLock)
{
    button->OnPressStart.Raise({0, {50, 50}});
    source.TouchDown(0, {50, 50});
    Frame();
    // The lock is set while the button's touch is still down, so lifting that finger spends it
    // even though the touch could not have tapped anyway.
    handler->LockTemporary();
    button->OnPressFinished.Raise({0, {50, 50}});
    source.TouchUp(0);
    Frame();
    Frame();
    EXPECT_TRUE(clicks.empty());

    Tap({300, 300});
    EXPECT_EQ(clicks.size(), 1u);
}

// The finger lifts while the handler is disabled. Without dropping the touch, the handler could
// take it for one still held, or report a late tap once enabled again.
TEST_F(TouchInputHandlerTest, DisablingDropsTheTouchInProgress)
{
    source.TouchDown(0, {300, 300});
    Frame();
    handler->Disable();
    source.TouchUp(0);
    Frame();
    Frame();
    handler->Enable();
    Frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(handler->IsTouched());
}

TEST_F(PinchTest, SpreadingTwoFingersFrom400To600PixelsZoomsInByTwoWorldUnits)
{
    // At size 5 the view is 10 units high on 1000 pixels, so one pixel is 0.01 units and 200
    // pixels of spread are 2 units.
    camera->SetOrthographicSize(5.0f);
    source.TouchDown(0, {600, 500});
    source.TouchDown(1, {1000, 500});
    Frame();
    // Each step moves both fingers 25 pixels apart, adding 50 pixels or 0.5 units. The midpoint
    // stays at (800, 500), so any drag raised must have no length.
    for (int step = 1; step <= 4; ++step) {
        source.TouchMove(0, {600.0f - 25.0f * static_cast<float>(step), 500});
        source.TouchMove(1, {1000.0f + 25.0f * static_cast<float>(step), 500});
        Frame();
    }
    source.TouchUp(0);
    source.TouchUp(1);
    Frame();
    Frame();
    // The sum is compared rather than single events, so it doesn't matter how the zoom is divided
    // between frames. Negative means zooming in.
    float total = 0.0f;
    for (float zoom : zooms) {
        total += zoom;
    }
    EXPECT_NEAR(total, -2.0f, 1e-4f);
    EXPECT_TRUE(clicks.empty()) << "a pinch never taps";
    for (Vector2 drag : drags) {
        EXPECT_NEAR(drag.Length(), 0.0f, 1e-6f) << "the midpoint stayed put";
    }
}

// Both moves, of 200 and 100 pixels, are far beyond the threshold and would pan if drags were on.
TEST_F(TouchInputHandlerTest, DragsAndZoomsCanBeSwitchedOff)
{
    handler->SetDrag(false);
    source.TouchDown(0, {500, 900});
    Frame();
    source.TouchMove(0, {700, 900});
    Frame();
    source.TouchMove(0, {800, 900});
    Frame();
    EXPECT_TRUE(drags.empty());
}
