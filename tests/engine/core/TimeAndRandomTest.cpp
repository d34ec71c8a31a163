/*
 * Checks how frame time turns into whole fixed steps and that a seeded generator repeats itself.
 * BeginFrame returns the steps owed, and each BeginFixedStep is closed by CompleteFixedStep, which
 * gives DeltaTime its frame value back. Time too short for a step is kept for later frames.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using gridhold::engine::Random;
using gridhold::engine::Time;

TEST(Time, FramesOweFixedStepsInScaledTime)
{
    struct Case {
        double frameSeconds;
        float scale;
        int expectedSteps;
    };
    // With a step of 0.02 s, a frame of 0.05 s owes 2 steps and keeps 0.01 s, and 1/60 s is too
    // short to owe one.
    for (const Case& c : std::vector<Case> {{0.02, 1.0f, 1}, {0.02, 2.0f, 2}, {0.02, 0.0f, 0}, {0.05, 1.0f, 2}, {1.0 / 60.0, 1.0f, 0}}) {
        Time time;
        time.SetTimeScale(c.scale);
        EXPECT_EQ(time.BeginFrame(c.frameSeconds), c.expectedSteps) << c.frameSeconds << " x" << c.scale;
    }
}

TEST(Time, LeftOverTimeCarriesIntoLaterFrames)
{
    Time time;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        steps += time.BeginFrame(1.0 / 60.0);
        // The total owed minus the steps already completed is what this frame has to run; 60
        // frames make 1 s, or 50 steps.
        for (int i = time.FixedStepCount(); i < steps; ++i) {
            time.BeginFixedStep();
            time.CompleteFixedStep();
        }
    }
    EXPECT_EQ(steps, 50);
}

TEST(Time, LongFrameIsCappedSoCatchUpIsBounded)
{
    Time time;
    // The 10 s are cut to 0.3333 s, and 0.3333 / 0.02 = 16.67 gives 16 whole steps.
    EXPECT_EQ(time.BeginFrame(10.0), 16); // 1/3 s of steps at most
    EXPECT_NEAR(time.UnscaledTime(), 1.0 / 3.0, 1e-9);
}

TEST(Time, DeltaTimeInsideAFixedStepIsTheStep)
{
    Time time;
    time.BeginFrame(0.05);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    time.BeginFixedStep();
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.02f);
    time.CompleteFixedStep();
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
}

TEST(Random, SameSeedSameSequenceAndRangesStayInBounds)
{
    // Both generators must draw in the same order, an integer and then a float, or their sequences
    // part.
    Random a(42);
    Random b(42);
    for (int i = 0; i < 1000; ++i) {
        const int value = a.Range(-3, 4);
        EXPECT_EQ(value, b.Range(-3, 4));
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
        const float f = a.Range(1.5f, 2.5f);
        EXPECT_EQ(f, b.Range(1.5f, 2.5f));
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    // Equal bounds leave no value below the upper one, so the bound itself comes back.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, KnownSeedGivesAFixedSequence)
{
    // Pinned: a change of generator or of range mapping would break every recorded replay.
    Random random(1);
    EXPECT_EQ(random.Range(0, 1000), 557);
    EXPECT_EQ(random.Range(0, 1000), 522);
    EXPECT_EQ(random.Range(0, 1000), 900);
    EXPECT_NEAR(random.NextDouble(), 0.391328602, 1e-9);
}
