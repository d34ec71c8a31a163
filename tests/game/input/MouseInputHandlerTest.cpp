/*
 * Checks that the desktop input handler turns held keys and mouse buttons into drag, zoom and
 * click events. A scripted source supplies the device state, each `Frame` advances the engine by a
 * sixtieth of a second, and the fixture records the events for comparison.
 */
#include "engine/input/HeadlessInputSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/input/MouseInputHandler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gridhold;
using engine::Vector2;

namespace {

class MouseInputHandlerTest : public ::testing::Test {
protected:
    // The handler gets its camera here because clicks are reported in world units.
    MouseInputHandlerTest()
    {
        engine.GetInput().SetSource(&source);
        engine.GetScenes().RegisterBuilder("Gameplay", [](engine::Scene&) {});
        engine::Scene& scene = *engine.GetScenes().LoadScene("Gameplay");
        camera = &scene.CreateObject("Camera").AddComponent<engine::Camera>();
        handler = &scene.CreateObject("HUD").AddComponent<MouseInputHandler>();
        handler->SetCamera(camera);
        subscriptions += handler->OnClick.Subscribe([this](Vector2 point) { clicks.push_back(point); });
        subscriptions += handler->OnDrag.Subscribe([this](Vector2 delta) { drags.push_back(delta); });
        subscriptions += handler->OnZoom.Subscribe([this](float value) { zooms.push_back(value); });
    }

    void Frame() { engine.Tick(1.0 / 60.0); }

    // The engine holds a pointer to the source, so the source is declared first and outlives it.
    engine::HeadlessInputSource source;
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    MouseInputHandler* handler = nullptr;
    engine::SubscriptionSet subscriptions;
    std::vector<Vector2> clicks;
    std::vector<Vector2> drags;
    std::vector<float> zooms;
};

} // namespace

// Two held pan keys over two frames give four drags, sideways before vertical in each frame. Q
// adds nothing while E is held, so there is one zoom of -0.01 per frame.
TEST_F(MouseInputHandlerTest, HeldKeysPanEveryFrameAndEWinsOverQ)
{
    source.KeyDown(engine::Key::A);
    source.KeyDown(engine::Key::W);
    source.KeyDown(engine::Key::E);
    source.KeyDown(engine::Key::Q);
    Frame();
    Frame();
    ASSERT_EQ(drags.size(), 4u);
    EXPECT_EQ(drags[0], (Vector2 {-0.03f, 0.0f}));
    EXPECT_EQ(drags[1], (Vector2 {0.0f, 0.03f}));
    EXPECT_EQ(zooms, (std::vector<float> {-0.01f, -0.01f}));
}

TEST_F(MouseInputHandlerTest, ReleasingTheLeftButtonTapsUnlessAHudButtonWasPressed)
{
    source.MouseMove({1200, 700});
    source.MouseDown(engine::MouseButton::Left);
    Frame();
    source.MouseUp(engine::MouseButton::Left);
    Frame();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], camera->ScreenToWorldPoint({1200, 700}));

    // The press on the interface outlasts its own pointer release. The next release of the left
    // button uses it up, so that release adds no click and clears the flag.
    handler->OnPointerDown({});
    handler->OnPointerUp({});
    EXPECT_TRUE(handler->IsMenuPressed()) << "the mouse variant keeps the press until the click";
    source.MouseDown(engine::MouseButton::Left);
    source.MouseUp(engine::MouseButton::Left);
    Frame();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(handler->IsMenuPressed());
}
