/*
 * Checks how a chain of cubic Bezier curves is baked into path samples and how edits to its
 * control points behave. The fixture builds paths inside a live engine; a test bakes one with Bake
 * or TryInit before it reads samples, while edits act on the control points directly. Control
 * points run anchor, handle, handle, anchor, and neighbouring curves share an anchor, so n curves
 * take 3n + 1 points.
 */
#include "engine/scene/Engine.h"
#include "game/map/SplineEnemyPath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gridhold;
using engine::Vector2;

namespace {

class SplineEnemyPathTest : public ::testing::Test {
protected:
    // The returned reference is to a component that lives in the fixture's engine, and repeated
    // calls make separate paths. With no points given, a later TryInit yields the default curve.
    SplineEnemyPath& MakePath(std::vector<Vector2> points = {})
    {
        auto& path = engine.GetScenes().GetPersistentScene().CreateObject("Path").AddComponent<SplineEnemyPath>();
        path.SetSplinePositions(std::move(points));
        return path;
    }

    engine::Engine engine;
};

void ExpectPoint(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

int Floor(float value) { return static_cast<int>(std::floor(value)); }

} // namespace

TEST_F(SplineEnemyPathTest, DefaultCurveBakesTwelveSamplesPerWholeUnitPlusItsEnd)
{
    SplineEnemyPath& path = MakePath();
    path.TryInit();

    // The estimate is just under 4, so it floors to 3 whole units: 12 * 3 samples plus the end
    // make 37. An estimate of 4 would give 49.
    const float length = SplineEnemyPath::GetEstimateSegmentLength({-1, -1}, {-1, 1}, {1, 1}, {1, -1});
    EXPECT_LT(length, 4.0f);
    EXPECT_NEAR(length, 3.9998f, 1e-3f);
    ASSERT_EQ(path.PointCount(), 12 * 3 + 1);
    ExpectPoint(path.StartPoint().Point, {-1, -1});
    // Sample 18 of 36 is t = 0.5, where y = (-1 + 3 + 3 - 1) / 8 = 0.5.
    ExpectPoint(path.Positions()[18].Point, {0, 0.5f});
    ExpectPoint(path.LastPoint().Point, {1, -1});
    EXPECT_TRUE(path.IsRebuit());
    for (const PathPoint& point : path.Positions()) {
        EXPECT_TRUE(point.IsTurn);
        EXPECT_EQ(point.TurnType, TurnType::Normal);
        EXPECT_FALSE(point.IsDropPoint);
    }
    // Heading of the first segment: straight up the first handle, so close to 0 degrees.
    EXPECT_NEAR(path.Positions()[1].DirectionRotation, 0.0f, 20.0f);
}

TEST_F(SplineEnemyPathTest, ChainedCurvesSampleTheSharedAnchorOnce)
{
    const std::vector<Vector2> points {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3.5f, 3}};
    SplineEnemyPath& path = MakePath(points);
    path.Bake();

    // The first curve is 3 units long, right on a rounding edge, so the expected count floors the
    // same estimate instead of assuming 3.
    const float first = SplineEnemyPath::GetEstimateSegmentLength(points[0], points[1], points[2], points[3]);
    const float second = SplineEnemyPath::GetEstimateSegmentLength(points[3], points[4], points[5], points[6]);
    const int firstCount = 12 * Floor(first);
    ASSERT_EQ(path.PointCount(), firstCount + 12 * Floor(second) + 1);
    // Index firstCount is t = 0 of the second curve; the sample before it is still short of the
    // anchor on the first curve, so the anchor is not stored twice.
    ExpectPoint(path.Positions()[static_cast<std::size_t>(firstCount)].Point, {0, 3});
    ExpectPoint(path.Positions()[static_cast<std::size_t>(firstCount - 1)].Point,
                SplineEnemyPath::CalculateCubicBezier(points[0], points[1], points[2], points[3],
                                                      1.0f - 1.0f / static_cast<float>(firstCount)));
    EXPECT_GT(path.Length(), 6.0f);
}

TEST_F(SplineEnemyPathTest, CurvesShorterThanAUnitAddNoSamplesOfTheirOwn)
{
    const Vector2 a {0, 0}, b {0, 0.2f}, c {0, 0.4f}, d {0, 0.6f};
    SplineEnemyPath& lastOnly = MakePath({a, b, c, d});
    lastOnly.Bake();
    // A length of 0.6 floors to zero samples, which leaves the single closing point, and that one
    // sits at a.
    ASSERT_EQ(lastOnly.PointCount(), 1);
    ExpectPoint(lastOnly.StartPoint().Point, a);

    SplineEnemyPath& shortFirst = MakePath({a, b, c, d, {0, 1.6f}, {0, 2.6f}, {0, 4.1f}});
    shortFirst.Bake();
    // The lengths 0.6 and 3.5 floor to 0 and 3, so the samples begin at the second curve's start,
    // d.
    ASSERT_EQ(shortFirst.PointCount(), 12 * 3 + 1);
    ExpectPoint(shortFirst.StartPoint().Point, d);
}

TEST_F(SplineEnemyPathTest, MovingAnAnchorCarriesItsHandles)
{
    SplineEnemyPath& path = MakePath({{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, -1}, {5, 0}, {6, 0}});
    path.Bake();
    path.SetControlPoint(3, {3, 2});

    EXPECT_FALSE(path.IsRebuit());
    // The anchor moves by (0, 2), so the handles go from (2, 1) to (2, 3) and from (4, -1) to (4,
    // 1).
    ExpectPoint(path.SplinePositions()[2], {2, 3});
    ExpectPoint(path.SplinePositions()[3], {3, 2});
    ExpectPoint(path.SplinePositions()[4], {4, 1});
}

TEST_F(SplineEnemyPathTest, MovingAHandleSwingsTheOppositeOneOntoItsLine)
{
    SplineEnemyPath& path = MakePath({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}});
    path.SetControlPoint(2, {3, 1});

    // Handle 4 keeps its length of 2 and now points straight away from handle 2.
    ExpectPoint(path.SplinePositions()[2], {3, 1});
    ExpectPoint(path.SplinePositions()[4], {3, -2});

    // The rule works both ways: handle 2 is 1 away from the anchor (3, 0) and keeps that length as
    // it swings to (2, 0).
    path.SetControlPoint(4, {5, 0});
    ExpectPoint(path.SplinePositions()[2], {2, 0});
}

TEST_F(SplineEnemyPathTest, AddingAndRemovingCurvesKeepsOneCurve)
{
    SplineEnemyPath& path = MakePath();
    path.TryInit();
    path.AddCurve();
    ASSERT_EQ(path.SplinePositions().size(), 7u);
    ExpectPoint(path.SplinePositions()[6], {4, -1});
    // The new first handle is swung opposite the old last handle.
    ExpectPoint(path.SplinePositions()[4], {1, -2});

    path.RemoveCurve();
    EXPECT_EQ(path.SplinePositions().size(), 4u);
    // A path of four points is the minimum, so this second removal is ignored.
    path.RemoveCurve();
    EXPECT_EQ(path.SplinePositions().size(), 4u);
}

TEST_F(SplineEnemyPathTest, FlippingTwiceRestoresEveryControlPoint)
{
    const std::vector<Vector2> points {{-1, -1}, {-1, 2}, {1.5f, 1}, {1, -3}};
    SplineEnemyPath& path = MakePath(points);
    path.FlipHorizontal();
    ExpectPoint(path.SplinePositions()[1], {1, 2});
    path.FlipHorizontal();
    path.FlipVertical();
    path.FlipVertical();
    // Exact comparison works here because negating a float twice loses nothing.
    EXPECT_EQ(path.SplinePositions(), points);
}
