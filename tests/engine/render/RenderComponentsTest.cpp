/*
 * Checks the state that sprites, particle systems, trails and lines keep for drawing, without
 * drawing anything. Each test adds one component to the fixture's object, moves the object or sets
 * values, and runs frames through the headless platform. Bursts last until the next frame, trail
 * points age in game time, and line points stay until they are set again.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace gridhold::engine;

namespace {

class RenderComponentsTest : public ::testing::Test {
protected:
    RenderComponentsTest()
    {
        engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
        object = &engine.GetScenes().LoadScene("Test")->CreateObject("Object");
    }

    void MoveTo(float x) { object->GetNode().SetPosition({x, 0.0f, 0.0f}); }

    Engine engine;
    HeadlessPlatform platform;
    SceneObject* object = nullptr;
};

} // namespace

TEST_F(RenderComponentsTest, SpriteFillStaysBetweenEmptyAndFull)
{
    auto& sprite = object->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite.GetFillAmount(), 1.0f);
    // NaN compares false with any number, so a clamp made of plain comparisons could let it
    // through; here it has to end up as empty.
    for (const auto& [requested, kept] : std::vector<std::pair<float, float>> {
             {0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}}) {
        sprite.SetFillAmount(requested);
        EXPECT_EQ(sprite.GetFillAmount(), kept) << requested;
    }
}

TEST_F(RenderComponentsTest, ARendererIsDrawnOnlyWhenVisibleEnabledAndActive)
{
    auto& sprite = object->AddComponent<SpriteRenderer>();
    EXPECT_TRUE(sprite.IsDrawn());
    sprite.SetVisible(false);
    EXPECT_FALSE(sprite.IsDrawn());
    sprite.SetVisible(true);
    // The sprite's own visible flag is still set, so the object alone decides this case.
    object->SetActive(false);
    EXPECT_FALSE(sprite.IsDrawn());
}

TEST_F(RenderComponentsTest, ParticleBurstsKeepWhereTheyWereEmittedForOneFrame)
{
    auto& particles = object->AddComponent<ParticleSystem>();
    particles.SetEffect("enemy_explosion_medium");
    platform.RunFrames(engine, 1);

    MoveTo(1.0f);
    particles.Emit(10);
    // Moving between the two calls shows that each burst stores the position at the time of its
    // Emit.
    MoveTo(2.0f);
    particles.Emit(4);
    // Emitting nothing adds no burst, so the list stays at two.
    particles.Emit(0);
    ASSERT_EQ(particles.GetBursts().size(), 2u);
    EXPECT_EQ(particles.GetBursts()[0].Position, (Vector3 {1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(particles.GetBursts()[1].Count, 4);

    platform.RunFrames(engine, 1);
    EXPECT_TRUE(particles.GetBursts().empty());
    particles.Emit(3);
    EXPECT_EQ(particles.GetBursts().size(), 1u);
    // The total outlives the clearing of the bursts: 10 + 4 + 3 = 17.
    EXPECT_EQ(particles.GetEmittedCount(), 17);
}

TEST_F(RenderComponentsTest, TrailsFollowTheirObjectAndForgetOldPoints)
{
    auto& trail = object->AddComponent<TrailRenderer>();
    trail.SetLifetime(0.11f);
    for (int frame = 0; frame < 10; ++frame) {
        MoveTo(static_cast<float>(frame));
        platform.RunFrames(engine, 1);
    }
    // Points younger than 0.11 s in 0.02 s frames: this frame's and the five before it.
    ASSERT_EQ(trail.GetPoints().size(), 6u);
    // The point at x = 4 is 0.10 s old and stays; the one at x = 3 is 0.12 s old and has gone.
    EXPECT_EQ(trail.GetPoints().front().Position.x, 4.0f);
    EXPECT_EQ(trail.GetPoints().back().Position.x, 9.0f);

    engine.GetTime().SetTimeScale(0.0f);
    // These ten frames last 0.2 s, longer than the lifetime, but at scale 0 points neither age nor
    // are added.
    platform.RunFrames(engine, 10);
    EXPECT_EQ(trail.GetPoints().size(), 6u) << "a paused game keeps its trails";
    engine.GetTime().SetTimeScale(1.0f);

    trail.SetEmitting(false);
    // With emitting off the object moves away without leaving a point, so the newest is still the
    // one at x = 9.
    MoveTo(20.0f);
    platform.RunFrames(engine, 1);
    EXPECT_EQ(trail.GetPoints().back().Position.x, 9.0f);
    trail.Clear();
    EXPECT_TRUE(trail.GetPoints().empty());
}

TEST_F(RenderComponentsTest, ALinePointOutOfRangeIsRefusedWithALog)
{
    auto& line = object->AddComponent<LineRenderer>();
    line.SetPointCount(2);
    line.SetPoint(1, {3.0f, 4.0f, 0.0f});
    LogCapture log;
    // Index 2 is the first one past the end of a line with 2 points. The write is dropped, and the
    // line does not grow to fit it.
    line.SetPoint(2, {9.0f, 9.0f, 0.0f});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Line point 2 is out of range: the line has 2 points."));
    EXPECT_EQ(line.GetPoints()[1], (Vector3 {3.0f, 4.0f, 0.0f}));
}
