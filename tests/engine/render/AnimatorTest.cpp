/*
 * Checks when a looping clip raises its timed events. The fixture subscribes to ClipEvent and
 * collects the step numbers, and RunSeconds drives the engine in frames of one fixed step. Speed
 * scales how far the clip moves per frame, so expected events follow from clip time, not elapsed
 * time.
 */
#include "engine/render/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gridhold::engine;

namespace {

constexpr int LeftStep = 1;
constexpr int RightStep = 2;

// A walk cycle of 0.8 s: a left step at its start, a right step half way.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest()
    {
        engine.GetScenes().RegisterBuilder("Test", [](Scene&) {});
        object = &engine.GetScenes().LoadScene("Test")->CreateObject("Walker");
        animator = &object->AddComponent<Animator>();
        animator->SetLoopClip(0.8f);
        // Added out of time order on purpose: events are raised by their time in the clip, not in
        // the order of adding.
        animator->AddLoopClipEvent(0.4f, RightStep);
        animator->AddLoopClipEvent(0.0f, LeftStep);
        steps = animator->ClipEvent.Subscribe([this](int step) { events.push_back(step); });
    }

    void RunSeconds(double seconds)
    {
        // The small margin keeps rounding in the running sum from adding an extra frame.
        for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += Time::FixedStep) {
            engine.Tick(Time::FixedStep);
        }
    }

    Engine engine;
    SceneObject* object = nullptr;
    Animator* animator = nullptr;
    std::vector<int> events;
    // Declared last so that it is destroyed first and the handler is gone before the vector it
    // writes to.
    Subscription steps;
};

} // namespace

TEST_F(AnimatorTest, TheLoopingClipRaisesItsEventsInOrderEachRoundAtThePlaybackSpeed)
{
    // Events fall at 0, 0.4, 0.8, 1.2 and 1.6 s, which leaves the clip 0.1 s into its third round.
    RunSeconds(1.7);
    EXPECT_EQ(events, (std::vector<int> {LeftStep, RightStep, LeftStep, RightStep, LeftStep}));

    // Half speed stretches a round to 1.6 s; a stopped animator raises nothing.
    events.clear();
    animator->SetSpeed(0.5f);
    // Moves the clip 0.8 s on from 0.1 s, past 0.4 and the next start at 0.8.
    RunSeconds(1.6);
    EXPECT_EQ(events, (std::vector<int> {RightStep, LeftStep}));
    events.clear();
    animator->SetSpeed(0.0f);
    RunSeconds(2.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, AFrameLongerThanARoundRaisesEveryEventItCovers)
{
    animator->SetSpeed(4.0f);
    // Each frame moves the clip 0.08 s, so 21 frames cover 1.68 s and five events.
    RunSeconds(0.42);
    EXPECT_EQ(events, (std::vector<int> {LeftStep, RightStep, LeftStep, RightStep, LeftStep}));
}

TEST_F(AnimatorTest, EnablingTheObjectAgainStartsTheLoopFromItsBeginning)
{
    RunSeconds(0.3);
    object->SetActive(false);
    object->SetActive(true);
    events.clear();
    // Going on from 0.3 s would have reached 0.6 s and raised the right step instead.
    RunSeconds(0.3);
    EXPECT_EQ(events, (std::vector<int> {LeftStep}));
}
