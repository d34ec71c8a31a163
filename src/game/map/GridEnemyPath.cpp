/*
 * Turns authored points into the samples enemies walk. Each point holds its own sample list: a
 * curve start holds the whole curve, the curve's control point normally holds nothing, and any
 * other point holds just its position. RebuildSamples joins these lists in point order and hands
 * them to the base class, and Bake adds the last point and the length. Edits to the points reach
 * the walked samples only after such a rebuild.
 */
#include "game/map/GridEnemyPath.h"

#include "engine/core/Log.h"

namespace gridhold {

using engine::Vector2;

TurnType GridEnemyPath::CalculateTurnType(Vector2 a, Vector2 b, Vector2 p)
{
    // The cross product of a-to-b and a-to-p. For a (0,0), b (0,1) and p (-1,1) it is 0 * 1 - 1 *
    // (-1) = 1, so Left; points on one line give 0.
    const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (side > 0.0f) {
        return TurnType::Left;
    }
    if (side < 0.0f) {
        return TurnType::Right;
    }
    return TurnType::Normal;
}

Vector2 GridEnemyPath::CalculateSqrBezier(Vector2 point0, Vector2 point1, Vector2 point2, float t)
{
    const float u = 1.0f - t;
    // The weights add up to 1. For (0,0), (0,1), (1,1) and t = 0.5 they are 0.25, 0.5 and 0.25,
    // which gives (0.25, 0.75).
    return point0 * (u * u) + point1 * (2.0f * t * u) + point2 * (t * t);
}

void GridEnemyPath::AddPoint(int index)
{
    // The new point needs a neighbour on each side.
    if (index <= 0 || index >= static_cast<int>(_bezierPositions.size())) {
        engine::Log::Warning("Cannot add a path point at index {0}.", index);
        return;
    }
    BezierPathPoint& previous = _bezierPositions[static_cast<std::size_t>(index - 1)];
    const Vector2 position = Vector2::Lerp(previous.Position, _bezierPositions[static_cast<std::size_t>(index)].Position, 0.5f);
    const bool takesOverCurve = previous.IsBezier;
    // The flag has to move before the insert, which may reallocate the vector and leave `previous`
    // dangling.
    previous.IsBezier = false;
    _bezierPositions.insert(_bezierPositions.begin() + index, BezierPathPoint(position, takesOverCurve));
}

void GridEnemyPath::RemovePoint(int index)
{
    if (!IsIndex(index)) {
        engine::Log::Warning("Cannot remove the path point at index {0}.", index);
        return;
    }
    const bool startedCurve = _bezierPositions[static_cast<std::size_t>(index)].IsBezier;
    _bezierPositions.erase(_bezierPositions.begin() + index);
    // The first point has no predecessor, so its curve flag goes with it.
    if (startedCurve && index > 0) {
        _bezierPositions[static_cast<std::size_t>(index - 1)].IsBezier = true;
    }
}

void GridEnemyPath::ProcessPathSegment(int index)
{
    if (!IsIndex(index)) {
        return;
    }
    ProcessPathSegmentForPoint(index);
    // The previous point may use this one as its control point, so its samples depend on this
    // position too.
    if (index > 0) {
        ProcessPathSegmentForPoint(index - 1);
    }
}

void GridEnemyPath::ProcessFullPath()
{
    for (int i = 0; i + 1 < static_cast<int>(_bezierPositions.size()); ++i) {
        ProcessPathSegmentForPoint(i);
    }
}

void GridEnemyPath::RebuildSamples()
{
    ProcessFullPath();
    std::vector<PathPoint> positions;
    for (int i = 0; i < static_cast<int>(_bezierPositions.size()); ++i) {
        const BezierPathPoint& authored = _bezierPositions[static_cast<std::size_t>(i)];
        const TurnType turn = TurnTypeOf(i);
        for (const Vector2 sample : authored.SamplePoints) {
            PathPoint point;
            point.Point = sample;
            // The flag is copied as authored, so a flagged point too close to the end to start a
            // curve still marks its sample as a turn, with turn type Normal.
            point.IsTurn = authored.IsBezier;
            point.TurnType = turn;
            point.IsDropPoint = authored.IsDropPoint;
            positions.push_back(point);
        }
    }
    SetPositions(std::move(positions));
}

void GridEnemyPath::Bake()
{
    // RebuildSamples leaves the last point's samples alone, so they are made here first. An empty
    // path passes -1, which ProcessPathSegment ignores. The length comes last because it is summed
    // over the stored samples.
    ProcessPathSegment(static_cast<int>(_bezierPositions.size()) - 1);
    RebuildSamples();
    CalculateLength();
}

bool GridEnemyPath::StartsCurve(int index) const
{
    // A curve needs its control point and its end point after it.
    return IsIndex(index + 2) && _bezierPositions[static_cast<std::size_t>(index)].IsBezier;
}

TurnType GridEnemyPath::TurnTypeOf(int index) const
{
    if (!StartsCurve(index)) {
        return TurnType::Normal;
    }
    const auto at = [this](int i) { return _bezierPositions[static_cast<std::size_t>(i)].Position; };
    return CalculateTurnType(at(index), at(index + 1), at(index + 2));
}

void GridEnemyPath::ProcessPathSegmentForPoint(int index)
{
    BezierPathPoint& point = _bezierPositions[static_cast<std::size_t>(index)];
    // Clearing first lets a point be processed repeatedly without piling up samples, and leaves a
    // control point empty.
    point.SamplePoints.clear();
    if (StartsCurve(index)) {
        const Vector2 control = _bezierPositions[static_cast<std::size_t>(index + 1)].Position;
        const Vector2 end = _bezierPositions[static_cast<std::size_t>(index + 2)].Position;
        // t advances by repeated single-precision addition, as the stored levels were baked.
        float t = 0.0f;
        for (int k = 0; k < CurveSampleCount; ++k) {
            point.SamplePoints.push_back(RoundSample(CalculateSqrBezier(point.Position, control, end, t)));
            t += 0.02f;
        }
        return;
    }
    // The control point of a curve is not walked through.
    if (index > 0 && StartsCurve(index - 1)) {
        return;
    }
    point.SamplePoints.push_back(point.Position);
}

} // namespace gridhold
