/*
 * Covers how an enemy path turns its editable points into baked samples, and how editing those
 * points moves the curve flag. Each test sets points on a path and then either bakes them whole,
 * rebuilds them step by step or inserts and removes points. The coordinates are small enough to
 * check positions, headings and lengths by hand.
 */
#include "engine/scene/Engine.h"
#include "game/map/GridEnemyPath.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::Vector2;

namespace {

class GridEnemyPathTest : public ::testing::Test {
protected:
    // Only sets the points and bakes nothing, so a test chooses between Bake and the single steps.
    // The engine's scene owns the path, and the reference holds as long as the fixture's engine
    // does.
    GridEnemyPath& MakePath(std::vector<BezierPathPoint> points)
    {
        auto& path = engine.GetScenes().GetPersistentScene().CreateObject("Path").AddComponent<GridEnemyPath>();
        path.SetBezierPositions(std::move(points));
        return path;
    }

    engine::Engine engine;
};

void ExpectPoint(Vector2 actual, Vector2 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

} // namespace

TEST_F(GridEnemyPathTest, PlainPointsBakeToTheirPositionsWithSegmentHeadings)
{
    GridEnemyPath& path = MakePath({{{0, 0}, false}, {{0, 1}, false}, {{1, 1}, false}});
    path.Bake();

    ASSERT_EQ(path.PointCount(), 3);
    ExpectPoint(path.StartPoint().Point, {0, 0});
    ExpectPoint(path.LastPoint().Point, {1, 1});
    // A heading of 0 points up and -90 points right. A sample has the heading of the segment that
    // ends at it: the second is reached going up, the third going right.
    EXPECT_FLOAT_EQ(path.Positions()[0].DirectionRotation, 0.0f);
    EXPECT_FLOAT_EQ(path.Positions()[1].DirectionRotation, 0.0f);
    EXPECT_FLOAT_EQ(path.Positions()[2].DirectionRotation, -90.0f);
    EXPECT_FLOAT_EQ(path.Length(), 2.0f);
    for (const PathPoint& point : path.Positions()) {
        EXPECT_FALSE(point.IsTurn);
        EXPECT_EQ(point.TurnType, TurnType::Normal);
    }
}

TEST_F(GridEnemyPathTest, CurveBakesFiftyOneRoundedSamplesAndRepeatsItsPlainEnd)
{
    GridEnemyPath& path = MakePath({{{0, 0}, true}, {{0, 1}, false}, {{1, 1}, false}});
    path.Bake();

    // The first three points form one curve: start, control and end. The control point gives no
    // sample of its own, while the plain end is baked once more, hence the extra one.
    ASSERT_EQ(path.PointCount(), GridEnemyPath::CurveSampleCount + 1);
    const auto& samples = path.Positions();
    ExpectPoint(samples[0].Point, {0, 0});
    // Halfway along the curve the weights are 0.25, 0.5 and 0.25: x = 0.25 * 1 = 0.25 and y = 0.5
    // * 1 + 0.25 * 1 = 0.75.
    ExpectPoint(samples[25].Point, {0.25f, 0.75f});
    ExpectPoint(samples[50].Point, {1, 1});
    ExpectPoint(samples[51].Point, {1, 1});
    // The repeated end has a zero-length segment and so no heading of its own.
    EXPECT_FLOAT_EQ(samples[51].DirectionRotation, 0.0f);
    EXPECT_TRUE(samples[0].IsTurn);
    EXPECT_FALSE(samples[51].IsTurn);
    // Up, then right: a clockwise turn on the map.
    EXPECT_EQ(samples[10].TurnType, TurnType::Right);
    EXPECT_EQ(samples[51].TurnType, TurnType::Normal);
}

TEST_F(GridEnemyPathTest, TurnDirectionFollowsTheSenseOfRotation)
{
    // All three cases first go up from (0, 0) to (0, 1), so only the third point decides: right of
    // that line, left of it or straight on.
    EXPECT_EQ(GridEnemyPath::CalculateTurnType({0, 0}, {0, 1}, {1, 1}), TurnType::Right);
    EXPECT_EQ(GridEnemyPath::CalculateTurnType({0, 0}, {0, 1}, {-1, 1}), TurnType::Left);
    EXPECT_EQ(GridEnemyPath::CalculateTurnType({0, 0}, {0, 1}, {0, 2}), TurnType::Normal);
}

TEST_F(GridEnemyPathTest, DropPointsAndCurveStartsNearTheEndBakeAsPlainSamples)
{
    std::vector<BezierPathPoint> points {{{0, 0}, false}, {{0, 2}, false}, {{2, 2}, true}, {{4, 2}, false}};
    points[1].IsDropPoint = true;
    GridEnemyPath& path = MakePath(std::move(points));
    path.Bake();

    // A curve start without two points after it has no curve to draw.
    ASSERT_EQ(path.PointCount(), 4);
    EXPECT_TRUE(path.Positions()[1].IsDropPoint);
    EXPECT_FALSE(path.Positions()[2].IsDropPoint);
    EXPECT_EQ(path.Positions()[2].TurnType, TurnType::Normal);
    // Three straight segments of 2 each. The unused curve flag bends nothing.
    EXPECT_FLOAT_EQ(path.Length(), 6.0f);
}

TEST_F(GridEnemyPathTest, RebuildingKeepsTheLastPointsEarlierSamples)
{
    GridEnemyPath& path = MakePath({{{0, 0}, false}, {{0, 1}, false}});
    path.RebuildSamples();
    // Nothing gave the last point samples yet.
    EXPECT_EQ(path.PointCount(), 1);
    // Gives the last point its samples, which the next rebuild keeps, so the count goes from 1 to
    // 2.
    path.ProcessPathSegment(1);
    path.RebuildSamples();
    EXPECT_EQ(path.PointCount(), 2);
    // Length is measured only on request.
    EXPECT_FLOAT_EQ(path.Length(), 0.0f);
    EXPECT_FLOAT_EQ(path.CalculateLength(), 1.0f);
}

TEST_F(GridEnemyPathTest, AddingAndRemovingPointsHandsTheCurveStartOn)
{
    GridEnemyPath& path = MakePath({{{0, 0}, true}, {{0, 2}, false}, {{2, 2}, false}});

    path.AddPoint(1);
    ASSERT_EQ(path.BezierPositions().size(), 4u);
    // The new point lies midway between (0, 0) and (0, 2). It takes the curve flag from its
    // predecessor, so the curve still starts right before the same two points.
    ExpectPoint(path.BezierPositions()[1].Position, {0, 1});
    EXPECT_FALSE(path.BezierPositions()[0].IsBezier);
    EXPECT_TRUE(path.BezierPositions()[1].IsBezier);

    path.AddPoint(3);
    // Midway between (0, 2) and (2, 2). The point before it starts no curve, so there is no flag
    // to pass on.
    ExpectPoint(path.BezierPositions()[3].Position, {1, 2});
    EXPECT_FALSE(path.BezierPositions()[3].IsBezier);

    // Removing the curve start hands the flag back to the point before it and brings the list from
    // five points to four.
    path.RemovePoint(1);
    EXPECT_TRUE(path.BezierPositions()[0].IsBezier);
    ASSERT_EQ(path.BezierPositions().size(), 4u);

    // Outside the list there is nothing to insert between.
    path.AddPoint(0);
    // With four points, index 4 has a predecessor but no successor, just as index 0 has no
    // predecessor. Both calls leave the list alone.
    path.AddPoint(4);
    path.RemovePoint(9);
    EXPECT_EQ(path.BezierPositions().size(), 4u);
}
