/*
 * Checks the opening view, zoom, pan and screen fitting of the gameplay camera on a real engine
 * with a scripted screen and input. Each test sets the optional markers and screen shape it needs,
 * calls `Start` to build the level and camera, then drives the camera through `ScriptedInput` or
 * direct calls. Sizes are orthographic: half the view's height in world units, so half the width
 * is size times aspect ratio. Nearly all expected numbers follow from keeping that rectangle
 * inside a map 20 units wide and 12 tall.
 */
#include "game/common/TestWorld.h"

#include "engine/input/HeadlessInputSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/input/CameraStartPosition.h"
#include "game/input/FollowCameraController.h"
#include "game/input/GameplayCamera.h"
#include "game/input/InputHandler.h"
#include "game/map/BaseFacility.h"

#include <gtest/gtest.h>

#include <optional>

using namespace gridhold;
using engine::Vector2;

namespace {

// Pans and zooms on request, as a finger would.
struct ScriptedInput : InputHandler {
    using InputHandler::ProcessDrag;
    using InputHandler::ProcessZoom;
};

// A 20 x 12 map from the origin on a 16:9 screen.
class GameplayCameraTest : public ::testing::Test {
protected:
    // Connects the engine to the test world and the scripted source and registers the two scenes.
    // Nothing is built yet, so a test body can still choose its markers and screen.
    GameplayCameraTest()
    {
        engine.SetWorld(&testWorld.world);
        engine.GetInput().SetSource(&source);
        // The builder captures `this` and reads the optional positions when the scene loads. A
        // test must therefore assign `startPosition` or `basePosition` before `Start`; later
        // changes have no effect on the built level.
        engine.GetScenes().RegisterBuilder("Level_01_Alliance", [this](engine::Scene& scene) {
            if (startPosition) {
                scene.CreateObject("CameraStart").AddComponent<CameraStartPosition>();
                scene.FindObject("CameraStart")->GetNode().SetPosition({startPosition->x, startPosition->y, 0.0f});
            }
            scene.CreateObject("Background").AddComponent<FollowCameraController>();
            if (basePosition) {
                scene.CreateObject("Base").AddComponent<BaseFacility>();
                scene.FindObject("Base")->GetNode().SetPosition({basePosition->x, basePosition->y, 0.0f});
            }
        });
        // The scene stays empty because `Start` adds the camera and the input object itself, with
        // the sizes each test passes in.
        engine.GetScenes().RegisterBuilder("Gameplay", [](engine::Scene&) {});
    }

    // Builds the level, the camera and its input, runs one frame of zero length, then hands the
    // camera the map rectangle. The returned reference belongs to the Gameplay scene and lives no
    // longer than that scene.
    GameplayCamera& Start(float minSize, float maxSize, bool automaticMaxSize)
    {
        engine.GetScenes().LoadScene("Level_01_Alliance");
        // Additive loading keeps the level scene alive beside this one, so its start marker, base
        // and background still exist when the camera initialises.
        engine::Scene& gameplay = *engine.GetScenes().LoadScene("Gameplay", engine::LoadSceneMode::Additive);
        engine::SceneObject& object = gameplay.CreateObject("Camera");
        // The depth of -10 is checked later: centring on a marker at depth 0 must leave it alone.
        object.GetNode().SetPosition({0.0f, 0.0f, -10.0f});
        GameplayCamera& camera = object.AddComponent<GameplayCamera>(minSize, maxSize, automaticMaxSize);
        input = &gameplay.CreateObject("HUD").AddComponent<ScriptedInput>();
        camera.SetInputHandler(*input);
        engine.Tick(0.0);
        camera.Init(engine::Rect {0.0f, 0.0f, 20.0f, 12.0f});
        return camera;
    }

    float Size(GameplayCamera& camera) { return camera.GetTargetCamera()->GetOrthographicSize(); }

    // The engine keeps pointers to the source and the world, so both are declared before it and
    // are destroyed after it.
    engine::HeadlessInputSource source;
    test::TestWorld testWorld;
    engine::Engine engine;
    ScriptedInput* input = nullptr;
    std::optional<Vector2> startPosition;
    std::optional<Vector2> basePosition;
};

} // namespace

// The width is the tighter limit: half of 20 units at 16:9 gives 10 * 9 / 16 = 5.625, while the
// height would allow 6. The requested 10 is cut to 5.625, and the only x that fits is then 10.
TEST_F(GameplayCameraTest, WithoutAutomaticMaximumTheViewNeverExceedsTheMap)
{
    GameplayCamera& camera = Start(1.0f, 10.0f, false);
    EXPECT_FLOAT_EQ(camera.GetMaxSize(), 5.625f);
    EXPECT_FLOAT_EQ(Size(camera), 5.625f) << "opens fully zoomed out";
    EXPECT_FLOAT_EQ(camera.GetVector2Position().x, 10.0f) << "the view spans the whole map width";
    EXPECT_EQ(testWorld.world.Camera(), &camera);
}

// The minimum of 7 lies above the fitted maximum of 5.625 and is pulled down to it. Both limits
// are now equal, so a zoom step of -1 changes nothing.
TEST_F(GameplayCameraTest, AMinimumAboveTheMaximumIsLoweredSoZoomingDoesNothing)
{
    GameplayCamera& camera = Start(7.0f, 10.0f, false);
    EXPECT_FLOAT_EQ(camera.GetMinSize(), 5.625f);
    input->ProcessZoom(-1.0f);
    EXPECT_FLOAT_EQ(Size(camera), 5.625f);
}

// The size opens at 4 and goes to 2.5, then would reach 1 but stops at 2, then would reach 5 but
// stops at 4. With no start marker the camera begins at the origin, so the view is pushed into the
// lower left corner, centred at half its own width and height.
TEST_F(GameplayCameraTest, ZoomStaysBetweenMinimumAndMaximumAndPushesTheViewInwards)
{
    GameplayCamera& camera = Start(2.0f, 4.0f, true);
    input->ProcessZoom(-1.5f);
    EXPECT_FLOAT_EQ(Size(camera), 2.5f);
    input->ProcessZoom(-1.5f);
    EXPECT_FLOAT_EQ(Size(camera), 2.0f);
    input->ProcessZoom(3.0f);
    EXPECT_FLOAT_EQ(Size(camera), 4.0f) << "a step past the maximum lands exactly on it";
    const Vector2 position = camera.GetVector2Position();
    EXPECT_FLOAT_EQ(position.x, 4.0f * 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(position.y, 4.0f);
}

TEST_F(GameplayCameraTest, DraggingPastAnEdgeStopsWithTheViewOnThatEdge)
{
    GameplayCamera& camera = Start(2.0f, 4.0f, true);
    const float halfWidth = 4.0f * 16.0f / 9.0f;
    input->ProcessDrag({5.0f, 3.0f});
    input->ProcessDrag({-100.0f, 0.0f});
    EXPECT_FLOAT_EQ(camera.GetVector2Position().x, halfWidth);
    input->ProcessDrag({100.0f, 100.0f});
    EXPECT_FLOAT_EQ(camera.GetVector2Position().x, 20.0f - halfWidth);
    EXPECT_FLOAT_EQ(camera.GetVector2Position().y, 12.0f - 4.0f);
}

// The automatic maximum lets size 8 stand, giving a view about 28.4 wide and 16 tall, larger than
// the map both ways. Opposite edges can't both hold, so the right and bottom ones win: x is 20 -
// 14.22 = 5.78 and y is 8. The first pass checks this before any pan.
TEST_F(GameplayCameraTest, AViewWiderThanTheMapStaysOnItsRightEdgeWhilePanned)
{
    GameplayCamera& camera = Start(2.0f, 8.0f, true);
    const float halfWidth = 8.0f * 16.0f / 9.0f;
    for (int pan = 0; pan < 3; ++pan) {
        EXPECT_FLOAT_EQ(camera.GetVector2Position().x, 20.0f - halfWidth);
        EXPECT_FLOAT_EQ(camera.GetVector2Position().y, 8.0f) << "and on the bottom edge when taller";
        input->ProcessDrag({0.1f, 0.1f});
    }
}

// The marker lies inside the allowed centre range for size 4, so it is used without clamping.
TEST_F(GameplayCameraTest, TheLevelsStartMarkerCentresTheOpeningView)
{
    startPosition = Vector2 {12.0f, 6.0f};
    GameplayCamera& camera = Start(2.0f, 4.0f, true);
    EXPECT_EQ(camera.GetVector2Position(), (Vector2 {12.0f, 6.0f}));
    EXPECT_FLOAT_EQ(camera.GetTargetCamera()->GetNode().GetPosition().z, -10.0f) << "depth unchanged";
}

// The move from (8, 4) to (11, 8) is a 3-4-5 triangle, 5 units long. A step of 2.5 covers half of
// it, to (9.5, 6), and the second call lands exactly on the target.
TEST_F(GameplayCameraTest, AnimatedMovesGlideAtMostDeltaPerCall)
{
    startPosition = Vector2 {8.0f, 4.0f};
    GameplayCamera& camera = Start(2.0f, 4.0f, true);
    camera.SetCameraPositionAnimated({11.0f, 8.0f}, 2.5f);
    EXPECT_NEAR(camera.GetVector2Position().x, 9.5f, 1e-5f);
    EXPECT_NEAR(camera.GetVector2Position().y, 6.0f, 1e-5f);
    camera.SetCameraPositionAnimated({11.0f, 8.0f}, 2.5f);
    EXPECT_EQ(camera.GetVector2Position(), (Vector2 {11.0f, 8.0f}));
}

// Zooming from 4 to 2 halves the view, hence the scale of 0.5. The tick lets the background's
// controller pick up the camera's new state, and the background keeps its own depth of 0.
TEST_F(GameplayCameraTest, TheBackgroundFollowsTheCameraAndScalesWithTheZoom)
{
    startPosition = Vector2 {10.0f, 6.0f};
    GameplayCamera& camera = Start(2.0f, 4.0f, true);
    input->ProcessZoom(-2.0f);
    engine.Tick(0.02);
    const engine::Node& background = engine.GetScenes().GetSceneByName("Level_01_Alliance")->FindObject("Background")->GetNode();
    EXPECT_EQ(background.GetPosition(), (engine::Vector3 {10.0f, 6.0f, 0.0f}));
    EXPECT_EQ(background.GetLocalScale(), (engine::Vector3 {0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(camera.GetCurrentScale(), (engine::Vector3 {0.5f, 0.5f, 0.5f}));
}

namespace {

struct ShapeCase {
    int Width;
    int Height;
    // Fully zoomed out, as a level's sizes for 16:9 give it on this screen.
    float MaxSize;
};

class GameplayCameraShapes : public GameplayCameraTest, public testing::WithParamInterface<ShapeCase> {};

} // namespace

// The screen and marker are set before `Start`, so the opening view is already fitted to the
// shape. The small tolerance is needed because a fitted view touches the map's edges. At 4:3, size
// 6 spans y from exactly 0 to 12.
TEST_P(GameplayCameraShapes, TheOpeningViewFillsTheScreenInsideTheMap)
{
    const ShapeCase& shape = GetParam();
    source.SetScreen(engine::ScreenMetrics::FullScreen(shape.Width, shape.Height));
    startPosition = Vector2 {10.0f, 6.0f};
    // The levels' sizes: a 16:9 view of the whole 20 units' width.
    GameplayCamera& camera = Start(3.0f, 5.625f, false);
    EXPECT_NEAR(camera.GetMaxSize(), shape.MaxSize, 1e-4f);
    const float halfWidth = Size(camera) * static_cast<float>(shape.Width) / static_cast<float>(shape.Height);
    const Vector2 position = camera.GetVector2Position();
    EXPECT_GE(position.x - halfWidth, -1e-4f);
    EXPECT_LE(position.x + halfWidth, 20.0f + 1e-4f);
    EXPECT_GE(position.y - Size(camera), -1e-4f);
    EXPECT_LE(position.y + Size(camera), 12.0f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Phones, GameplayCameraShapes, testing::Values(
    // 16:9: the level's own size.
    ShapeCase {1920, 1080, 5.625f},
    // 20:9 and 21:9: no wider than the map, so no empty band beside it.
    ShapeCase {2400, 1080, 10.0f * 1080.0f / 2400.0f},
    ShapeCase {2520, 1080, 10.0f * 1080.0f / 2520.0f},
    // 4:3: as tall as the map, rather than a keyhole of 15 x 11.25 units.
    ShapeCase {1024, 768, 6.0f}));

// Centred on x 10, the 16-unit view would end at 18 and cut off the base. Moving by one unit to 11
// is just enough, and y stays at 6 because the view already covers the full height.
TEST_F(GameplayCameraTest, TheOpeningViewPansTheLeastThatShowsTheWholeBase)
{
    source.SetScreen(engine::ScreenMetrics::FullScreen(1024, 768));
    startPosition = Vector2 {10.0f, 6.0f};
    basePosition = Vector2 {17.5f, 4.5f};
    GameplayCamera& camera = Start(3.0f, 5.625f, false);
    // The view is 16 units wide; the base's cells end at x 19.
    EXPECT_FLOAT_EQ(camera.GetVector2Position().x, 19.0f - 8.0f);
    EXPECT_FLOAT_EQ(camera.GetVector2Position().y, 6.0f);
}

// The 16:9 view spans the full width, so the drag has no room sideways. At 20:9 the same width
// needs size 10 * 1080 / 2400 = 4.5. The tick gives the camera a frame in which to notice the new
// shape.
TEST_F(GameplayCameraTest, AWindowThatChangesShapeIsFittedAgainAndKeepsTheViewInside)
{
    GameplayCamera& camera = Start(3.0f, 5.625f, false);
    input->ProcessDrag({100.0f, 0.0f});
    source.SetScreen(engine::ScreenMetrics::FullScreen(2400, 1080));
    engine.Tick(0.02);
    EXPECT_NEAR(camera.GetMaxSize(), 4.5f, 1e-4f);
    EXPECT_NEAR(Size(camera), 4.5f, 1e-4f) << "still fully zoomed out";
    EXPECT_NEAR(camera.GetVector2Position().x + 4.5f * 2400.0f / 1080.0f, 20.0f, 1e-4f) << "on the right edge";
}
