/*
 * Checks ApplyEase, which maps progress between 0 and 1 onto a curve, by its end points, by sample
 * values and, for the punch, by how far it swings.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

using gridhold::engine::ApplyEase;
using gridhold::engine::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne)
{
    // Walks the enum by number, so it covers the curves from Linear to InOutBack. Punch has to lie
    // outside that range, because it ends at 0.
    for (int ease = static_cast<int>(Ease::Linear); ease <= static_cast<int>(Ease::InOutBack); ++ease) {
        EXPECT_EQ(ApplyEase(static_cast<Ease>(ease), 0.0f), 0.0f) << ease;
        EXPECT_EQ(ApplyEase(static_cast<Ease>(ease), 1.0f), 1.0f) << ease;
        EXPECT_EQ(ApplyEase(static_cast<Ease>(ease), 1.5f), 1.0f) << "progress is clamped, " << ease;
    }
}

TEST(Ease, CurvesHaveTheirShape)
{
    struct Case {
        Ease ease;
        float progress;
        float expected;
    };
    // In and Out curves mirror each other: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InBack at
    // 0.3 and OutBack at 0.7 add up to 1. OutSine at a third is the sine of 30 degrees, 0.5.
    const std::vector<Case> cases {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},
        // The back curves pull away from the start, or shoot past the target, by about a tenth.
        {Ease::InBack, 0.3f, -0.0802f},
        {Ease::OutBack, 0.7f, 1.0802f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, c.progress), c.expected, 1e-3f) << static_cast<int>(c.ease) << " at " << c.progress;
    }
}

TEST(Ease, PunchSwingsToTheTargetSpringsBackAndSettlesAtTheStart)
{
    float highest = 0.0f;
    float lowest = 0.0f;
    // The peak may fall between two of the 101 samples, hence the tolerance of 0.01 below.
    for (int i = 0; i <= 100; ++i) {
        const float value = ApplyEase(Ease::Punch, i / 100.0f);
        highest = std::max(highest, value);
        lowest = std::min(lowest, value);
    }
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    EXPECT_LT(lowest, -0.2f);
    EXPECT_EQ(ApplyEase(Ease::Punch, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(Ease::Punch, 1.0f), 0.0f);
}
