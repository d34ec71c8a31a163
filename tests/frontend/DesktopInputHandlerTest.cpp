#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "frontend/SdlInputSource.h"
#include "game/input/DesktopInputHandler.h"

#include <SDL2/SDL_touch.h>

#include <gtest/gtest.h>

#include <vector>

namespace gridhold::frontend {
namespace {

using engine::Vector2;

// SDL_Event is a union, so the type decides which member may be filled: motion for a move, button
// for a press or release.
SDL_Event Mouse(Uint32 type, Uint32 which, int x, int y)
{
    SDL_Event event {};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL gives finger positions as fractions of the window, not pixels. The ids are fixed, so a down
// and an up belong to the same finger.
SDL_Event Finger(Uint32 type, float x, float y)
{
    SDL_Event event {};
    event.type = type;
    event.tfinger.touchId = 3;
    event.tfinger.fingerId = 11;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// SDL events through the input source into the window's battlefield handler: a 1000 × 1000
// window shows a 1000 × 750 picture (4:3) with 125-pixel bars; the camera sees 10 units high.
class DesktopInputHandlerTest : public testing::Test {
protected:
    // The orthographic size is half the visible height, so 5 shows 10 units over 750 pixels, 75
    // pixels to a unit. The closing frame lets the engine run once with the screen and camera in
    // place before a test sends its first event.
    DesktopInputHandlerTest()
    {
        source.SetLetterbox(Letterbox::Fit({1000, 1000}, {1000, 1000}));
        engine.GetInput().SetSource(&source);
        engine::SceneObject& object = engine.GetScenes().GetPersistentScene().CreateObject("Camera");
        camera = &object.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
        handler = &object.AddComponent<DesktopInputHandler>();
        handler->SetCamera(camera);
        clicks = handler->OnClick.Subscribe([this](Vector2 point) { clicked.push_back(point); });
        drags = handler->OnDrag.Subscribe([this](Vector2 delta) { dragged += delta; });
        zooms = handler->OnZoom.Subscribe([this](float delta) { zoomed += delta; });
        Frame();
    }

    void Frame() { engine.Tick(0.02); }

    engine::Engine engine;
    SdlInputSource source;
    engine::Camera* camera = nullptr;
    DesktopInputHandler* handler = nullptr;
    std::vector<Vector2> clicked;
    Vector2 dragged;
    float zoomed = 0.0f;
    engine::Subscription clicks;
    engine::Subscription drags;
    engine::Subscription zooms;
};

TEST_F(DesktopInputHandlerTest, AMouseClickIsOneTapAtTheWorldPointUnderIt)
{
    // Window (750, 250) is 250 pixels right of the picture's centre and 250 above it: at 75
    // pixels per unit, (3.33, 3.33).
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 0, 750, 250));
    Frame();
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 0, 750, 250));
    Frame();
    // One more frame after the release, so that a click repeated late would be counted too.
    Frame();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_NEAR(clicked[0].x, 250.0f / 75.0f, 1e-4f);
    EXPECT_NEAR(clicked[0].y, 250.0f / 75.0f, 1e-4f);
}

TEST_F(DesktopInputHandlerTest, AFingerWithTheMouseEventsSdlMakesUpFromItIsOneTap)
{
    source.HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    // SDL marks mouse events it derives from touches with this id. Unless they are ignored, one
    // touch would count as two taps. The window's middle is also the picture's middle, hence world
    // (0, 0).
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 500, 500));
    Frame();
    source.HandleEvent(Finger(SDL_FINGERUP, 0.5f, 0.5f));
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 500, 500));
    Frame();
    Frame();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_NEAR(clicked[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(clicked[0].y, 0.0f, 1e-4f);
}

TEST_F(DesktopInputHandlerTest, DraggingTheMousePansTheMapWithItAndNeverTaps)
{
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 0, 500, 500));
    Frame();
    // Fifteen moves of 10 pixels, a frame apart, carry the pointer 150 pixels, far enough that the
    // release must not count as a tap.
    for (int x = 510; x <= 650; x += 10) {
        source.HandleEvent(Mouse(SDL_MOUSEMOTION, 0, x, 500));
        Frame();
    }
    source.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 0, 650, 500));
    Frame();
    Frame();
    EXPECT_TRUE(clicked.empty());
    // The view moves against the pointer, so the map follows it.
    EXPECT_LT(dragged.x, 0.0f);
    EXPECT_FLOAT_EQ(dragged.y, 0.0f);
}

TEST_F(DesktopInputHandlerTest, TheWheelAndTheKeysZoomAndPan)
{
    SDL_Event wheel {};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    source.HandleEvent(wheel);
    Frame();
    // The sign is reversed: a positive wheel step gives a negative zoom delta.
    EXPECT_FLOAT_EQ(zoomed, -2.0f * DesktopInputHandler::WheelZoomStep);

    SDL_Event key {};
    // No key-up follows, so the key stays held through both frames. Unlike a mouse drag to the
    // right, D gives a positive x.
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_D;
    source.HandleEvent(key);
    Frame();
    Frame();
    EXPECT_GT(dragged.x, 0.0f);
}

} // namespace
} // namespace gridhold::frontend
