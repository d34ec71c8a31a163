/*
 * Checks the conversion between screen pixels and world units for an orthographic camera. The
 * screen size travels from the headless source through the engine's input to the camera, and the
 * node's position gives the centre of the view. The orthographic size is half the visible height,
 * and the aspect gives the width.
 */
#include "engine/input/HeadlessInputSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace gridhold::engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest()
    {
        engine.GetInput().SetSource(&screen);
        screen.SetScreen(ScreenMetrics::FullScreen(1600, 900));
        engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
        SceneObject& object = engine.GetScenes().LoadScene("Test")->CreateObject("Camera");
        object.GetNode().SetPosition({3.0f, -2.0f, -10.0f});
        camera = &object.AddComponent<Camera>();
        // A tick of no length lets the input take in the 1600 x 900 screen before a test asks the
        // camera.
        engine.Tick(0.0);
    }

    HeadlessInputSource screen;
    Engine engine;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(CameraTest, ScreenCornersSpanTwiceTheSizeHighAndTheAspectWide)
{
    camera->SetOrthographicSize(4.5f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 16.0f / 9.0f);
    const Vector2 centre = camera->ScreenToWorldPoint({800, 450});
    EXPECT_FLOAT_EQ(centre.x, 3.0f);
    EXPECT_FLOAT_EQ(centre.y, -2.0f);
    const Vector2 lowerLeft = camera->ScreenToWorldPoint({0, 0});
    // Half the width is 4.5 * 16 / 9 = 8 units.
    EXPECT_FLOAT_EQ(lowerLeft.x, 3.0f - 8.0f);
    EXPECT_FLOAT_EQ(lowerLeft.y, -2.0f - 4.5f);
    const Vector2 upperRight = camera->ScreenToWorldPoint({1600, 900});
    EXPECT_FLOAT_EQ(upperRight.x, 3.0f + 8.0f);
    EXPECT_FLOAT_EQ(upperRight.y, -2.0f + 4.5f);
}

TEST_F(CameraTest, WorldToScreenIsTheInverse)
{
    camera->SetOrthographicSize(2.0f);
    const Vector2 world {4.25f, -1.5f};
    // At size 2 a unit is 900 / 4 = 225 pixels, so the point goes through pixel (1081.25, 562.5)
    // and back.
    const Vector2 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    EXPECT_NEAR(back.x, world.x, 1e-5f);
    EXPECT_NEAR(back.y, world.y, 1e-5f);
}
