/*
 * Keeps a chain of cubic curves as control points and turns it into the samples that the base path
 * class stores. The editing methods change the points, clear _isRebuilt and, where a joint may
 * have bent, realign the handles around it. The samples do not follow by themselves:
 * RebuildSamples or Bake has to run after an edit, and Bake also measures the length.
 */
#include "game/map/SplineEnemyPath.h"

namespace gridhold {

using engine::Vector2;

Vector2 SplineEnemyPath::CalculateCubicBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t)
{
    const float u = 1.0f - t;
    const Vector2 point = p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
    return RoundSample(point);
}

float SplineEnemyPath::GetEstimateSegmentLength(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3)
{
    float length = 0.0f;
    Vector2 previous = CalculateCubicBezier(p0, p1, p2, p3, 0.0f);
    float t = 0.0f;
    // Adds up 100 chords between rounded points, so the result is an estimate; it is used to
    // choose the number of samples.
    for (int k = 1; k <= 100; ++k) {
        t += 0.01f;
        const Vector2 point = CalculateCubicBezier(p0, p1, p2, p3, t);
        length += Vector2::Distance(previous, point);
        previous = point;
    }
    return length;
}

void SplineEnemyPath::SetSplinePositions(std::vector<Vector2> points)
{
    _splinePositions = std::move(points);
    _isRebuilt = false;
}

void SplineEnemyPath::TryInit()
{
    if (!_splinePositions.empty()) {
        return;
    }
    SetSplinePositions({{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}});
    RebuildSamples();
}

// Three points make one more curve, because it starts at the old last anchor. They are laid out to
// the right of it at 1, 2 and 3 units.
void SplineEnemyPath::AddCurve()
{
    if (_splinePositions.empty()) {
        return;
    }
    const Vector2 last = _splinePositions.back();
    for (int step = 1; step <= 3; ++step) {
        _splinePositions.push_back({last.x + static_cast<float>(step), last.y});
    }
    _isRebuilt = false;
    // Going from 4 to 7 points, this refreshes index 3, the old end that is now a joint: handle 2
    // stays and the new handle 4 swings into line with it.
    RefreshSupportingPoints(Count() - 4);
}

void SplineEnemyPath::RemoveCurve()
{
    // Two curves take 7 points, so anything shorter has no curve to spare.
    if (Count() < 7) {
        return;
    }
    _splinePositions.resize(_splinePositions.size() - 3);
    _isRebuilt = false;
    RefreshSupportingPoints(Count() - 1);
}

void SplineEnemyPath::SetControlPoint(int index, Vector2 point)
{
    if (index < 0 || index >= Count()) {
        return;
    }
    if (index % 3 == 0) {
        // The offset has to be taken before the anchor itself is overwritten below, or the handles
        // would not move with it.
        const Vector2 offset = point - At(index);
        if (index > 0) {
            At(index - 1) += offset;
        }
        if (index + 1 < Count()) {
            At(index + 1) += offset;
        }
    }
    At(index) = point;
    _isRebuilt = false;
    RefreshSupportingPoints(index);
}

void SplineEnemyPath::FlipHorizontal()
{
    for (Vector2& point : _splinePositions) {
        point.x = -point.x;
    }
    _isRebuilt = false;
}

void SplineEnemyPath::FlipVertical()
{
    for (Vector2& point : _splinePositions) {
        point.y = -point.y;
    }
    _isRebuilt = false;
}

void SplineEnemyPath::RebuildSamples()
{
    std::vector<PathPoint> samples;
    // With 7 points the curves start at 0 and 3, and only the second, whose end is the last point,
    // adds the closing sample.
    for (int anchor = 0; anchor < Count() - 3; anchor += 3) {
        ProcessPathSegmentForPoint(anchor, anchor + 3 == Count() - 1, samples);
    }
    SetPositions(std::move(samples));
    _isRebuilt = true;
}

void SplineEnemyPath::Bake()
{
    RebuildSamples();
    CalculateLength();
}

// Keeps a joint smooth by turning the handle opposite the edited one onto the same line through
// the anchor, at its old distance. For index 4 the anchor is 3 and handle 2 swings; for index 5
// the anchor is 6 and handle 7 swings. The first two and last two points have no opposite handle
// and are left alone.
void SplineEnemyPath::RefreshSupportingPoints(int index)
{
    if (index < 2 || index >= Count() - 2) {
        return;
    }
    const int anchorIndex = (index + 1) / 3 * 3;
    const int fixedIndex = anchorIndex < index ? anchorIndex + 1 : anchorIndex - 1;
    const int otherIndex = anchorIndex < index ? anchorIndex - 1 : anchorIndex + 1;
    const Vector2 anchor = At(anchorIndex);
    const float otherLength = Vector2::Distance(anchor, At(otherIndex));
    At(otherIndex) = anchor + (anchor - At(fixedIndex)).Normalized() * otherLength;
}

// A curve of length 2.7 counts as 2 units, so at 12 samples per unit it gets 24, with t running
// from 0 to 23/24. Its end is left out because the next curve begins with that same point;
// sampling both would double it.
void SplineEnemyPath::ProcessPathSegmentForPoint(int index, bool includeLastPoint, std::vector<PathPoint>& samples) const
{
    const auto at = [this](int i) { return _splinePositions[static_cast<std::size_t>(i)]; };
    const Vector2 p0 = at(index);
    const Vector2 p1 = at(index + 1);
    const Vector2 p2 = at(index + 2);
    const Vector2 p3 = at(index + 3);
    // Whole units only: a curve shorter than one unit adds no samples of its own.
    const int wholeUnits = static_cast<int>(GetEstimateSegmentLength(p0, p1, p2, p3));
    const int curveSamples = CachedPointsPerUnit * wholeUnits;
    const int count = curveSamples + (includeLastPoint ? 1 : 0);
    const float step = curveSamples > 0 ? 1.0f / static_cast<float>(curveSamples) : 0.0f;
    float t = 0.0f;
    for (int k = 0; k < count; ++k) {
        PathPoint sample;
        sample.Point = CalculateCubicBezier(p0, p1, p2, p3, t);
        sample.IsTurn = true;
        samples.push_back(sample);
        t += step;
    }
}

} // namespace gridhold
