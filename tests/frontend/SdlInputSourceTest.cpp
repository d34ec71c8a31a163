/*
 * These tests feed hand-built SDL events to the input source and compare the snapshot it returns
 * for each frame. Events pile up between two reads, and reading a frame uses up the one-frame
 * facts such as a press or a touch that began, so the places where a test reads a frame are part
 * of what it checks. Window positions run from the top left, while the snapshot counts from the
 * lower left corner of the letterboxed picture. The last test goes one step further and carries a
 * mouse position through the engine's input and a camera into the world.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "frontend/SdlInputSource.h"

#include <SDL2/SDL_touch.h>

#include <gtest/gtest.h>

namespace gridhold::frontend {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 here, unlike
// the mouse helpers, which take window units. In the 1600 x 600 window, 0.25 across is window x
// 400.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y)
{
    SDL_Event event {};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// `which` tells a real mouse from one SDL made up: SDL_TOUCH_MOUSEID marks events derived from a
// finger, and the tests pass 0 for a real mouse.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y)
{
    SDL_Event event {};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(Uint32 which, int x, int y)
{
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// A non-zero `repeat` marks a key-down that comes from the key being held, not from a new press.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

// An arbitrary touch device id; it has to differ from SDL_MOUSE_TOUCHID, which marks touches made
// up from the mouse.
constexpr SDL_TouchID Screen = 7;

class SdlInputSourceTest : public testing::Test {
protected:
    // The fitted picture is 1400 x 600 with a bar of 100 on the left and right. The expected
    // positions follow from that: window (800, 300) becomes (800 - 100, 600 - 300) = (700, 300).
    SdlInputSourceTest() { source.SetLetterbox(Letterbox::Fit({1600, 600}, {1600, 600})); }

    // Closes one frame: everything handled since the previous call goes into the returned state.
    // Calling it and dropping the result is how a test steps past a press it does not want to see
    // again.
    engine::InputState Frame()
    {
        engine::InputState state;
        source.ReadFrame(state);
        return state;
    }

    SdlInputSource source;
};

TEST_F(SdlInputSourceTest, AFingerAndTheMouseEventsSdlMakesUpFromItCountOnce)
{
    source.HandleEvent(Finger(SDL_FINGERDOWN, Screen, 42, 0.5f, 0.5f));
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 800, 300));
    source.HandleEvent(MouseMotion(SDL_TOUCH_MOUSEID, 810, 300));
    const engine::InputState down = Frame();
    ASSERT_EQ(down.Touches.size(), 1u);
    EXPECT_EQ(down.Touches[0].Phase, TouchPhase::Began);
    // The finger's touch is there, but the made-up button must not show as a mouse press as well,
    // or one tap would act twice.
    EXPECT_FALSE(down.MousePressed.any());

    source.HandleEvent(Finger(SDL_FINGERUP, Screen, 42, 0.5f, 0.5f));
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 800, 300));
    const engine::InputState up = Frame();
    ASSERT_EQ(up.Touches.size(), 1u);
    EXPECT_EQ(up.Touches[0].Phase, TouchPhase::Ended);
    EXPECT_FALSE(up.MouseReleased.any());
    // An ended touch is reported for exactly one frame, so the next read no longer lists it.
    EXPECT_TRUE(Frame().Touches.empty());
}

TEST_F(SdlInputSourceTest, AMouseClickAndTheTouchSdlMakesUpFromItCountOnce)
{
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 800, 300));
    source.HandleEvent(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f));
    const engine::InputState down = Frame();
    EXPECT_TRUE(down.MousePressed.test(0));
    // The mouse acts as one finger of its own; SDL's made-up touch is not a second one.
    ASSERT_EQ(down.Touches.size(), 1u);
    EXPECT_EQ(down.Touches[0].Id, SdlInputSource::MouseTouchId);
    EXPECT_EQ(down.Touches[0].Position, (Vector2 {700, 300}));
}

TEST_F(SdlInputSourceTest, MouseDragsMoveItsTouchUntilTheButtonIsReleased)
{
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 800, 300));
    // Uses up the Began phase, so that the motion below shows as Moved in a frame of its own.
    Frame();
    source.HandleEvent(MouseMotion(0, 850, 200));
    const engine::InputState moved = Frame();
    ASSERT_EQ(moved.Touches.size(), 1u);
    EXPECT_EQ(moved.Touches[0].Phase, TouchPhase::Moved);
    // Window (850, 200) is 850 - 100 = 750 across and 600 - 200 = 400 up.
    EXPECT_EQ(moved.Touches[0].Position, (Vector2 {750, 400}));
    EXPECT_EQ(moved.MousePosition, (Vector2 {750, 400}));

    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 0, 850, 200));
    EXPECT_EQ(Frame().Touches.at(0).Phase, TouchPhase::Ended);
    // With the button up, motion must not bring the mouse's touch back.
    source.HandleEvent(MouseMotion(0, 900, 200));
    EXPECT_TRUE(Frame().Touches.empty());
}

TEST_F(SdlInputSourceTest, WithoutTouchActingTheMouseIsOnlyTheMouse)
{
    source.SetMouseActsAsTouch(false);
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 800, 300));
    const engine::InputState down = Frame();
    EXPECT_TRUE(down.MousePressed.test(0));
    EXPECT_TRUE(down.Touches.empty());
}

// Touches keep the order in which the fingers went down, so index 0 stays finger 900 and index 1
// finger 901. The ids are compared only with each other, as the source need not pass on SDL's
// finger ids.
TEST_F(SdlInputSourceTest, TwoFingersPinchWithTheirOwnIdsInTheOrderTheyWentDown)
{
    source.HandleEvent(Finger(SDL_FINGERDOWN, Screen, 900, 0.25f, 0.5f));
    source.HandleEvent(Finger(SDL_FINGERDOWN, Screen, 901, 0.75f, 0.5f));
    const engine::InputState down = Frame();
    ASSERT_EQ(down.Touches.size(), 2u);
    EXPECT_NE(down.Touches[0].Id, down.Touches[1].Id);
    EXPECT_EQ(down.Touches[0].Position, (Vector2 {300, 300}));
    EXPECT_EQ(down.Touches[1].Position, (Vector2 {1100, 300}));

    // Only the second finger moves: 0.875 x 1600 - 100 = 1300. The first sends no event in this
    // frame and must still be listed, as Stationary.
    source.HandleEvent(Finger(SDL_FINGERMOTION, Screen, 901, 0.875f, 0.5f));
    const engine::InputState spread = Frame();
    EXPECT_EQ(spread.Touches[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(spread.Touches[1].Phase, TouchPhase::Moved);
    EXPECT_EQ(spread.Touches[1].Position, (Vector2 {1300, 300}));
}

TEST_F(SdlInputSourceTest, LosingFocusLiftsEverythingHeld)
{
    source.HandleEvent(Finger(SDL_FINGERDOWN, Screen, 5, 0.5f, 0.5f));
    source.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A));
    // Reports the finger and the key as down first, so that the next frame holds nothing but their
    // release.
    Frame();
    source.ReleaseAll();
    const engine::InputState released = Frame();
    // Canceled rather than Ended, so that a touch cut short can be told from a finger lifted on
    // purpose.
    EXPECT_EQ(released.Touches.at(0).Phase, TouchPhase::Canceled);
    EXPECT_TRUE(released.KeysReleased.test(static_cast<std::size_t>(engine::Key::A)));
    EXPECT_FALSE(released.KeysHeld.any());
}

TEST_F(SdlInputSourceTest, KeysReportTheirPressOnceWhileSdlRepeatsThem)
{
    source.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    const engine::InputState pressed = Frame();
    // The key sets are indexed by the numeric value of the key's enumerator.
    const auto w = static_cast<std::size_t>(engine::Key::W);
    EXPECT_TRUE(pressed.KeysPressed.test(w));
    source.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
    const engine::InputState held = Frame();
    EXPECT_TRUE(held.KeysHeld.test(w));
    EXPECT_FALSE(held.KeysPressed.test(w));
}

// Digits on the main row and on the keypad lead to the same keys, and a scancode without a game
// key gives an empty result instead of a default key.
TEST(SdlInputSourceKeys, ScancodesMapToTheGamesKeys)
{
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_A), engine::Key::A);
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_Z), engine::Key::Z);
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_1), engine::Key::Digit1);
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_0), engine::Key::Digit0);
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_KP_9), engine::Key::Digit9);
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_SPACE), engine::Key::Space);
    EXPECT_EQ(SdlInputSource::KeyFromScancode(SDL_SCANCODE_F5), std::nullopt);
}

TEST(SdlInputSourceWorld, AClickOnTheLetterboxedPictureLandsOnTheWorldPointUnderIt)
{
    engine::Engine engine;
    SdlInputSource source;
    source.SetLetterbox(Letterbox::Fit({1600, 600}, {1600, 600}));
    engine.GetInput().SetSource(&source);
    engine::SceneObject& cameraObject = engine.GetScenes().GetPersistentScene().CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 6 units over 600 pixels make 100 pixels
    // per unit.
    camera.SetOrthographicSize(3.0f);
    cameraObject.GetNode().SetPosition({10.0f, 5.0f, 0.0f});

    // The picture's centre (window 800, 300) is the camera's position; its upper-left corner
    // (window 100, 0) is 7 units left and 3 up at 100 pixels per unit.
    source.HandleEvent(MouseMotion(0, 100, 0));
    // The tick is what makes the engine read its source; without it GetMousePosition would not
    // know the motion yet.
    engine.Tick(0.02);
    const Vector2 corner = camera.ScreenToWorldPoint(engine.GetInput().GetMousePosition());
    // The corner is picture point (0, 600), and the centre is (700, 300): x is 10 - 700 / 100 = 3
    // and y is 5 + 300 / 100 = 8.
    EXPECT_FLOAT_EQ(corner.x, 3.0f);
    EXPECT_FLOAT_EQ(corner.y, 8.0f);
    source.HandleEvent(MouseMotion(0, 800, 300));
    engine.Tick(0.02);
    EXPECT_EQ(camera.ScreenToWorldPoint(engine.GetInput().GetMousePosition()), (Vector2 {10.0f, 5.0f}));
}

} // namespace
} // namespace gridhold::frontend
