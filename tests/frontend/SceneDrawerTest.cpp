#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "frontend/GameWindow.h"
#include "frontend/OffscreenWindowTest.h"
#include "frontend/SceneDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

namespace gridhold::frontend {
namespace {

using engine::Color;
using engine::Vector3;

// The test colours use one full channel each, so a single channel tells which shape is on top.
constexpr Color Red {1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Blue {0.0f, 0.0f, 1.0f, 1.0f};

// Draws small scenes with the offscreen driver and the software renderer and reads the pixels.
class SceneDrawerTest : public OffscreenWindowTest {
protected:
    void SetUp() override
    {
        OffscreenWindowTest::SetUp();
        // One tick runs after the base has made the window and camera, so tests start from an
        // engine that has already done a frame.
        engine.Tick(0.02);
    }

    // A white unit square tinted `color`.
    engine::SpriteRenderer& AddSquare(Vector3 position, Color color, const char* layer, int order = 0)
    {
        engine::SceneObject& object = Root().CreateObject("Square");
        object.GetNode().SetPosition(position);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("square");
        sprite.SetColor(color);
        sprite.SetSortingLayer(layer);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // The pixel under a world point.
    FrameImage::Pixel At(const FrameImage& frame, float x, float y) const
    {
        // The origin is pixel (160, 90) and y is flipped, so world (1, 0) is pixel (205, 90). This
        // holds only while the camera stays where the fixture put it; a test that moves or resizes
        // it must read pixels directly.
        return frame.At(static_cast<int>(160.0f + x * 45.0f), static_cast<int>(90.0f - y * 45.0f));
    }

};

TEST_F(SceneDrawerTest, LaterSortingLayersAndHigherOrdersDrawOnTop)
{
    // In both pairs the square that should win is added first, so drawing in order of creation
    // would fail.
    AddSquare({0.0f, 0.0f, 0.0f}, Red, "Markers");
    AddSquare({0.0f, 0.0f, 0.0f}, Blue, "Ground");
    AddSquare({1.0f, 0.0f, 0.0f}, Blue, "Objects", 2);
    AddSquare({1.0f, 0.0f, 0.0f}, Red, "Objects", 1);
    const FrameImage frame = window->Capture(engine);
    EXPECT_EQ(At(frame, 0.0f, 0.0f).r, 255);
    EXPECT_EQ(At(frame, 1.0f, 0.0f).b, 255);
}

TEST_F(SceneDrawerTest, TheCameraPositionAndSizeChooseWhatIsSeen)
{
    AddSquare({3.0f, 1.0f, 0.0f}, Red, "Default");
    camera->GetNode().SetPosition({3.0f, 1.0f, 0.0f});
    // The size is half the visible height: 180 pixels over 2 units gives 90 per unit.
    camera->SetOrthographicSize(1.0f);
    const FrameImage frame = window->Capture(engine);
    // At 90 pixels per unit the square fills the middle 90 pixels.
    EXPECT_EQ(frame.At(160, 90).r, 255);
    // The right edge lies at 160 + 45 = 205, so pixel 200 is inside the square and 210 outside.
    EXPECT_EQ(frame.At(160 + 40, 90).r, 255);
    EXPECT_NE(frame.At(160 + 50, 90).r, 255);
}

TEST_F(SceneDrawerTest, TurnedSpritesTurnCounterClockwiseAboutTheirNode)
{
    // The path arrow points up; a quarter turn counter-clockwise points it left, its head a wide
    // triangle and its stem a narrow bar. The test renderer is the software one, which draws
    // turned copies.
    for (const float turn : {90.0f, 450.0f}) {
        // 450 degrees is a full turn plus 90, so both passes must give the same picture.
        engine::SpriteRenderer& arrow = AddSquare({0.0f, 0.0f, 0.0f}, Red, "Default");
        arrow.SetSprite("path_arrow");
        arrow.GetNode().SetRotation(turn);
        const FrameImage frame = window->Capture(engine);
        // The first point lies in the wide head on the left; its mirror point on the right misses
        // the narrow stem. A clockwise turn would swap the two results.
        EXPECT_EQ(At(frame, -0.15f, 0.2f).r, 255) << turn;
        EXPECT_NE(At(frame, 0.15f, 0.2f).r, 255) << turn;
        EXPECT_EQ(At(frame, 0.25f, 0.0f).r, 255) << turn;
        // The arrow is removed and a tick run before the next pass, so the first arrow cannot pass
        // the checks for the second.
        arrow.GetSceneObject().Destroy();
        engine.Tick(0.02);
    }
}

TEST_F(SceneDrawerTest, FillAmountDrawsTheLeftShareOfASprite)
{
    engine::SpriteRenderer& bar = AddSquare({0.0f, 0.0f, 0.0f}, Red, "Default");
    bar.SetFillAmount(0.5f);
    const FrameImage frame = window->Capture(engine);
    // The square spans -0.5 to 0.5, so half of it ends at 0: -0.3 is filled and 0.3 is not.
    EXPECT_EQ(At(frame, -0.3f, 0.0f).r, 255);
    EXPECT_NE(At(frame, 0.3f, 0.0f).r, 255);
}

// Only a picture's visible texels are copied; they land where they lie in the whole picture,
// and a fill is measured on the whole picture. The shield's lightning bolt runs from (-0.3,
// 0.35) to (-0.05, 0.1) first, in a picture one unit wide with empty margins around it.
TEST_F(SceneDrawerTest, PicturesWithEmptyMarginsDrawTheirVisiblePartInPlace)
{
    engine::SceneObject& object = Root().CreateObject("Bolt");
    object.GetNode().SetLocalScale({3.0f, 3.0f, 1.0f});
    auto& bolt = object.AddComponent<engine::SpriteRenderer>();
    bolt.SetSprite("enemy_shield_lightning");
    const auto isBolt = [](const FrameImage::Pixel& pixel) { return pixel.r > 150 && pixel.g > 200 && pixel.b > 230; };
    // The middle of the first stroke, 0.325 of the picture's width from its left edge.
    const float strokeX = -0.175f * 3.0f;
    const float strokeY = 0.225f * 3.0f;
    for (const auto& [fill, drawn] : {std::pair {1.0f, true}, std::pair {0.4f, true}, std::pair {0.3f, false}}) {
        bolt.SetFillAmount(fill);
        const FrameImage frame = window->Capture(engine);
        EXPECT_EQ(isBolt(At(frame, strokeX, strokeY)), drawn) << "fill " << fill;
        EXPECT_FALSE(isBolt(At(frame, 0.3f * 3.0f, strokeY))) << "fill " << fill;
    }
}

// Two tile layers over the same cells share one picture, each with its own tint; a sprite whose
// order lies between them stays between them.
TEST_F(SceneDrawerTest, TileLayersKeepTheirTintsAndOrderAroundASpriteBetweenThem)
{
    const auto square = std::make_shared<const engine::Tile>("square");
    const auto addLayer = [&](Color color, int order) -> engine::TileMap& {
        auto& layer = Root().CreateObject("Layer").AddComponent<engine::TileMap>();
        // Four by two cells from (-2, -1) gives x from -2 to 1 and y from -1 to 0, the range the
        // loops below fill.
        layer.Resize({-2, -1}, {4, 2});
        layer.SetColor(color);
        layer.SetSortingLayer("Ground");
        layer.SetSortingOrder(order);
        return layer;
    };
    engine::TileMap& ground = addLayer(Blue, 0);
    for (int x = -2; x < 2; ++x) {
        for (int y = -1; y < 1; ++y) {
            ground.SetTile({x, y}, square);
        }
    }
    // Cell (-1, 0) reaches from its lower-left corner to (0, 1), so its middle is (-0.5, 0.5),
    // where the first sprite sits. The second sprite stands over ground only.
    addLayer(Red, 2).SetTile({-1, 0}, square);
    constexpr Color Green {0.0f, 1.0f, 0.0f, 1.0f};
    AddSquare({-0.5f, 0.5f, 0.0f}, Green, "Ground", 1);
    AddSquare({1.5f, 0.5f, 0.0f}, Green, "Ground", 1);
    const FrameImage frame = window->Capture(engine);
    EXPECT_EQ(At(frame, -0.5f, 0.5f).r, 255) << "the upper layer covers the sprite";
    EXPECT_EQ(At(frame, 1.5f, 0.5f).g, 255) << "the sprite covers the ground";
    EXPECT_EQ(At(frame, 0.5f, -0.5f).b, 255) << "the ground keeps its tint";
    // No red may show here, or the upper layer's tint would have leaked into the ground.
    EXPECT_EQ(At(frame, 0.5f, -0.5f).r, 0);
}

// The backdrop is left out only under an opaque ground that covers the whole picture: where
// the ground ends, what the last frame showed must not linger.
TEST_F(SceneDrawerTest, APictureNotCoveredByTheGroundIsClearedEveryFrame)
{
    auto& ground = Root().CreateObject("Ground").AddComponent<engine::TileMap>();
    ground.Resize({-2, -1}, {4, 2});
    ground.SetSortingLayer("Ground");
    const auto square = std::make_shared<const engine::Tile>("square");
    for (int x = -2; x < 2; ++x) {
        for (int y = -1; y < 1; ++y) {
            ground.SetTile({x, y}, square);
        }
    }
    engine::SpriteRenderer& beyond = AddSquare({3.0f, 1.5f, 0.0f}, Red, "Default");
    EXPECT_EQ(At(window->Capture(engine), 3.0f, 1.5f).r, 255);
    beyond.SetVisible(false);
    const FrameImage::Pixel backdrop = At(window->Capture(engine), 3.0f, 1.5f);
    EXPECT_EQ(backdrop.r, static_cast<int>(std::lround(SceneDrawer::Backdrop.r * 255.0f)));
    EXPECT_EQ(backdrop.g, static_cast<int>(std::lround(SceneDrawer::Backdrop.g * 255.0f)));
}

TEST_F(SceneDrawerTest, HiddenAndInactiveRenderersAreNotDrawn)
{
    // One square is hidden through its renderer and the other through its object; either must be
    // enough.
    AddSquare({0.0f, 0.0f, 0.0f}, Red, "Default").SetVisible(false);
    AddSquare({1.0f, 0.0f, 0.0f}, Red, "Default").GetSceneObject().SetActive(false);
    const FrameImage frame = window->Capture(engine);
    EXPECT_NE(At(frame, 0.0f, 0.0f).r, 255);
    EXPECT_NE(At(frame, 1.0f, 0.0f).r, 255);
}

TEST_F(SceneDrawerTest, LinesAreDrawnInWorldSpace)
{
    auto& line = Root().CreateObject("Beam").AddComponent<engine::LineRenderer>();
    // The points are world positions. With a width of 0.2 the line covers y from 0.9 to 1.1, so
    // the check at 0.5 falls on the background.
    const std::array<Vector3, 2> points {{{-1.5f, 1.0f, 0.0f}, {1.5f, 1.0f, 0.0f}}};
    line.SetPoints(points);
    line.SetWidth(0.2f);
    line.SetColor(Red);
    const FrameImage frame = window->Capture(engine);
    EXPECT_EQ(At(frame, 0.0f, 1.0f).r, 255);
    EXPECT_NE(At(frame, 0.0f, 0.5f).r, 255);
}

TEST_F(SceneDrawerTest, WorldSpaceTextIsDrawnAroundItsNodeAtItsLetterHeight)
{
    auto& label = Root().CreateObject("MoneyTag").AddComponent<engine::TextLabel>();
    label.SetText("+25");
    label.SetSize(1.0f);
    label.SetColor(Red);
    const FrameImage frame = window->Capture(engine);
    // About 45 pixels high: red pixels within half a unit above and below the node, none further.
    int nearRed = 0;
    // Red pixels outside the box of 25 pixels up or down and 60 to either side count as far, which
    // catches text that is too large or off its node.
    int farRed = 0;
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            const FrameImage::Pixel pixel = frame.At(x, y);
            if (pixel.r > 200 && pixel.g < 80) {
                (std::abs(y - 90) <= 25 && std::abs(x - 160) <= 60 ? nearRed : farRed) += 1;
            }
        }
    }
    EXPECT_GT(nearRed, 50);
    EXPECT_EQ(farRed, 0);
}

TEST_F(SceneDrawerTest, ParticlesOfABurstAppearAndFadeInGameTime)
{
    engine::SceneObject& effect = Root().CreateObject("Explosion");
    auto& system = effect.AddComponent<engine::ParticleSystem>();
    system.SetEffect("enemy_explosion_medium");
    // The scene without particles gives the colour count that the later captures are measured
    // against.
    const FrameImage before = window->Capture(engine);
    engine.Tick(0.02);
    system.Emit(30);
    const FrameImage burst = window->Capture(engine);
    EXPECT_GT(burst.CountColours(64), before.CountColours(64));
    // 60 ticks are 1.2 seconds of game time, by which the burst must be gone and the count back to
    // where it started.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Tick(0.02);
        window->Present(engine);
    }
    EXPECT_EQ(window->Capture(engine).CountColours(64), before.CountColours(64));
}

} // namespace
} // namespace gridhold::frontend
