/*
 * Runs tweens and delayed calls through an Engine, frame by frame, and checks which values arrive
 * in which frame. Starting a tween applies nothing yet; RunFrames advances the engine, the manager
 * calls the setter with each new value, and the fixture's Track records these in value and
 * applied. A test starts tweens, shapes them through the returned handle, runs some frames and
 * compares the record. The expected lists follow from the frame step, so they hold for that step
 * alone.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace gridhold::engine;

namespace {

// Frames of 0.02 s: a 0.1 s tween takes five frames.
class TweenManagerTest : public ::testing::Test {
protected:
    TweenManager& Tweens() { return engine.GetTweens(); }
    void RunFrames(int frames) { platform.RunFrames(engine, frames); }

    // Tweens `value` and records every value applied.
    TweenHandle Track(float from, float to, float duration, const void* target = nullptr)
    {
        return Tweens().To(target, from, to, duration, [this](float v) {
            value = v;
            applied.push_back(v);
        });
    }

    Engine engine;
    HeadlessPlatform platform;
    float value = -1.0f;
    std::vector<float> applied;
    int completions = 0;
};

// Takes float noise out so that lists can be compared exactly: 0.19999999 becomes 20 / 100, which
// is the same float as the literal 0.2f.
std::vector<float> Rounded(const std::vector<float>& values)
{
    std::vector<float> rounded;
    for (float v : values) {
        rounded.push_back(std::round(v * 100.0f) / 100.0f);
    }
    return rounded;
}

} // namespace

TEST_F(TweenManagerTest, MovesFromTheFrameAfterItStartsAndEndsExactlyOnTheTarget)
{
    for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::InOutBack, Ease::InSine, Ease::OutCubic}) {
        SCOPED_TRACE(static_cast<int>(ease));
        applied.clear();
        completions = 0;
        Track(0.1f, 0.7f, 0.1f).SetEase(ease).OnComplete([this] { ++completions; });
        EXPECT_TRUE(applied.empty());

        RunFrames(4);
        EXPECT_EQ(applied.size(), 4u);
        EXPECT_EQ(completions, 0);
        RunFrames(1);
        // Compared exactly: from + (to - from) * 1 may miss the target by a rounding error, and
        // the back curves have to return from their overshoot.
        EXPECT_EQ(value, 0.7f);
        EXPECT_EQ(completions, 1);
        RunFrames(3);
        EXPECT_EQ(applied.size(), 5u);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Tweens().ActiveCount(), 0);
    }
}

TEST_F(TweenManagerTest, DelayLeavesTheValueUntouchedUntilItEnds)
{
    Track(0.0f, 1.0f, 0.1f).SetDelay(0.1f);
    RunFrames(4);
    EXPECT_TRUE(applied.empty());
    // The delay takes five frames: the fifth applies 0.0 and frames six to ten bring 0.2 to 1.0,
    // which makes six values in ten frames.
    RunFrames(6);
    EXPECT_EQ(Rounded(applied), (std::vector<float> {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}))
        << "the start value lands in the frame the delay ends";
}

TEST_F(TweenManagerTest, LoopsPlayTheirCyclesThenComplete)
{
    struct Case {
        LoopType type;
        int cycles;
        std::vector<float> expected;
    };
    // A ping-pong cycle is there and back, 0.1 s, so two take ten frames and end at 0. At 0.06 s
    // the way back has run for 0.01 s, which gives 0.8. A restart at 0.1 s shows the 0.0 of the
    // new cycle, not the 1.0 of the old one. Three restart cycles end at 0.15 s, so the eighth
    // frame, at 0.16 s, lands on 1.0.
    const std::vector<Case> cases {
        {LoopType::PingPong, 2, {0.4f, 0.8f, 0.8f, 0.4f, 0.0f, 0.4f, 0.8f, 0.8f, 0.4f, 0.0f}},
        {LoopType::Restart, 3, {0.4f, 0.8f, 0.2f, 0.6f, 0.0f, 0.4f, 0.8f, 1.0f}},
    };
    // 0.05 s legs over 0.02 s frames: the turns fall between frames, and time carries across them.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        applied.clear();
        completions = 0;
        Track(0.0f, 1.0f, 0.05f).SetLoops(c.cycles, c.type).OnComplete([this] { ++completions; });
        // The three extra frames show that nothing is applied after the end.
        RunFrames(static_cast<int>(c.expected.size()) + 3);
        EXPECT_EQ(Rounded(applied), c.expected);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, AForeverLoopRunsUntilCancelled)
{
    TweenHandle bounce = Track(0.0f, 0.1f, 0.25f).SetLoops(TweenHandle::Forever, LoopType::PingPong);
    bounce.OnComplete([this] { ++completions; });
    // These are 20 s, or 40 cycles of 0.5 s, with one value applied in each frame.
    RunFrames(1000);
    EXPECT_TRUE(bounce.IsActive());
    EXPECT_EQ(applied.size(), 1000u);
    bounce.Cancel();
    RunFrames(5);
    EXPECT_EQ(applied.size(), 1000u);
    EXPECT_FALSE(bounce.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, UnscaledTweensAndCallsRunWhileTheGameIsPaused)
{
    float scaled = -1.0f;
    std::vector<std::string> calls;
    Tweens().To(nullptr, 0.0f, 1.0f, 0.1f, [&scaled](float v) { scaled = v; });
    Track(0.0f, 1.0f, 0.1f).SetIgnoreTimeScale();
    Tweens().DelayedCall(nullptr, 0.1f, [&calls] { calls.push_back("game"); });
    Tweens().DelayedCall(nullptr, 0.1f, [&calls] { calls.push_back("real"); }).SetIgnoreTimeScale();

    engine.GetTime().SetTimeScale(0.0f);
    // Ten frames are 0.2 s of real time, enough for the unscaled pair. The scaled tween does not
    // even get its start value.
    RunFrames(10);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(scaled, -1.0f);
    EXPECT_EQ(calls, (std::vector<std::string> {"real"}));

    engine.GetTime().SetTimeScale(2.0f);
    // At double speed a frame counts as 0.04 s, so the 0.1 s are over in the third.
    RunFrames(3);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string> {"real", "game"}));
}

TEST_F(TweenManagerTest, CancellingATargetStopsOnlyItsTweensAndCallsWithoutCompletion)
{
    // The addresses serve as targets, so it does not matter that both objects hold the same
    // number.
    const int popup = 0;
    const int backdrop = 0;
    float other = 0.0f;
    Track(0.0f, 1.0f, 0.1f, &popup).OnComplete([this] { ++completions; });
    // Due in the second frame, after the cancel, so a call that survived would show up in
    // completions.
    Tweens().DelayedCall(&popup, 0.04f, [this] { ++completions; });
    Tweens().To(&backdrop, 0.0f, 0.75f, 0.1f, [&other](float v) { other = v; });
    RunFrames(1);

    Tweens().Cancel(&popup);
    EXPECT_FALSE(Tweens().IsTweening(&popup));
    EXPECT_TRUE(Tweens().IsTweening(&backdrop));
    RunFrames(10);
    EXPECT_EQ(applied.size(), 1u);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other, 0.75f);
}

TEST_F(TweenManagerTest, ADelayedCallRunsOnceWhenItsTimeIsReached)
{
    int frameOfCall = 0;
    Tweens().DelayedCall(nullptr, 0.75f, [this, &frameOfCall] {
        ++completions;
        frameOfCall = static_cast<int>(engine.GetTime().FrameCount());
    });
    TweenHandle cancelled = Tweens().DelayedCall(nullptr, 0.5f, [this] { ++completions; });
    RunFrames(10);
    cancelled.Cancel();
    RunFrames(100);
    EXPECT_EQ(completions, 1);
    // 0.75 / 0.02 is 37.5, and a call does not run early, so it waits for frame 38.
    EXPECT_EQ(frameOfCall, 38) << "0.75 s after frame 0, in 0.02 s frames";
}

TEST_F(TweenManagerTest, CallbacksMayStartAndCancelTweens)
{
    const int marker = 0;
    // A chain: the completion starts the way back, which moves from the next frame on.
    Track(0.0f, 1.0f, 0.04f, &marker).OnComplete([this, &marker] { Track(1.0f, 0.0f, 0.04f, &marker); });
    // A tween that cancels itself half way, and one that cancels a later one.
    float selfCancelling = 0.0f;
    // Declared ahead because the setter refers to this variable. The setter first runs in a later
    // frame, when the handle has been assigned.
    TweenHandle self;
    self = Tweens().To(nullptr, 0.0f, 1.0f, 0.1f, [&](float v) {
        selfCancelling = v;
        // The values are 0.2, 0.4 and 0.6, so the cancel comes in the third frame and 0.6 stays
        // the last one.
        if (v >= 0.5f) {
            self.Cancel();
        }
    });
    self.OnComplete([this] { ++completions; });
    float victim = 0.0f;
    TweenHandle victimHandle;
    // The order counts: this call is due in the first frame and was started before the victim, so
    // it runs ahead of the victim's first step, which would set 0.2.
    Tweens().DelayedCall(nullptr, 0.02f, [&victimHandle] { victimHandle.Cancel(); });
    victimHandle = Tweens().To(nullptr, 0.0f, 1.0f, 0.1f, [&victim](float v) { victim = v; });

    RunFrames(10);
    EXPECT_EQ(Rounded(applied), (std::vector<float> {0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_NEAR(selfCancelling, 0.6f, 1e-5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(victim, 0.0f) << "cancelled in the frame it would have moved first";
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenManagerTest, PausedTweensHoldAndResumeWhereTheyWere)
{
    TweenHandle handle = Track(0.0f, 1.0f, 0.1f);
    RunFrames(2);
    handle.Pause();
    EXPECT_TRUE(handle.IsPaused());
    RunFrames(10);
    handle.Resume();
    // These are the three steps that were left; paused frames add neither time nor values.
    RunFrames(3);
    EXPECT_EQ(Rounded(applied), (std::vector<float> {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
}

TEST_F(TweenManagerTest, AnOldHandleDoesNotReachATweenThatReusedItsSlot)
{
    TweenHandle finished = Track(0.0f, 1.0f, 0.02f);
    RunFrames(1);
    TweenHandle next = Track(5.0f, 6.0f, 0.1f);
    // Both calls have to do nothing: a cancel that got through would stop the new tween, and a
    // delay of 10 s would keep it from reaching 6 in five frames.
    finished.Cancel();
    finished.SetDelay(10.0f);
    RunFrames(5);
    EXPECT_FALSE(finished.IsActive());
    EXPECT_EQ(value, 6.0f);
    EXPECT_NE(finished.GetId(), next.GetId());
}

TEST_F(TweenManagerTest, VectorsAndColoursBlendOnTheSameCurve)
{
    Vector3 scale;
    Color color;
    Tweens().To(nullptr, Vector3 {1.0f, 1.0f, 1.0f}, Vector3 {1.1f, 1.1f, 1.0f}, 0.4f, [&scale](Vector3 v) { scale = v; })
        .SetEase(Ease::Punch);
    Tweens().To(nullptr, Color {1.0f, 1.0f, 1.0f, 0.0f}, Color {0.5f, 0.5f, 0.5f, 0.75f}, 0.1f, [&color](Color c) { color = c; });
    // After 0.04 s the colour is 0.04 / 0.1 = 0.4 of the way: alpha is 0.75 * 0.4 = 0.3 and red 1
    // - 0.5 * 0.4 = 0.8. The punch is at a tenth of its 0.4 s and already past half its swing.
    RunFrames(2);
    EXPECT_GT(scale.x, 1.05f);
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_NEAR(color.a, 0.3f, 1e-5f);
    EXPECT_NEAR(color.r, 0.8f, 1e-5f);
    RunFrames(20);
    EXPECT_EQ(scale, (Vector3 {1.0f, 1.0f, 1.0f})) << "a punch settles where it started";
    EXPECT_EQ(color, (Color {0.5f, 0.5f, 0.5f, 0.75f}));
}
