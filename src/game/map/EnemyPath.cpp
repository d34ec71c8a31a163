/*
 * Measures an enemy path and gives its points their headings. SetPositions stores the points and
 * derives the headings; CalculateLength works on the stored points, so it comes after.
 */
#include "game/map/EnemyPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gridhold {

using engine::Vector2;

namespace {

// Rounds to the nearest 0.0001, halves to the even neighbour.
float RoundCoordinate(float value)
{
    // For example, 1.23456 is scaled to 12345.6, rounded to 12346 and returned as 1.2346.
    return std::nearbyint(value * 10000.0f) / 10000.0f;
}

} // namespace

Vector2 EnemyPath::RoundSample(Vector2 point)
{
    return {RoundCoordinate(point.x), RoundCoordinate(point.y)};
}

// Signed angle in degrees from straight up, positive counterclockwise: (-1, 0) gives 90, (1, 0)
// gives -90 and (0, -1) gives 180.
float EnemyPath::HeadingAngle(Vector2 direction)
{
    const Vector2 up {0.0f, 1.0f};
    const float squaredProduct = direction.SquaredLength() * up.SquaredLength();
    // A zero-length segment (a repeated sample) has no heading of its own.
    if (squaredProduct < 1e-30f) {
        return 0.0f;
    }
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    const float cosine = std::clamp(Vector2::Dot(up, direction) / std::sqrt(squaredProduct), -1.0f, 1.0f);
    const float unsignedAngle = std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
    const float cross = up.x * direction.y - up.y * direction.x;
    return cross >= 0.0f ? unsignedAngle : -unsignedAngle;
}

PathPoint EnemyPath::StartPoint() const
{
    return _positions.empty() ? PathPoint {} : _positions.front();
}

PathPoint EnemyPath::LastPoint() const
{
    return _positions.empty() ? PathPoint {} : _positions.back();
}

float EnemyPath::CalculateLength()
{
    float length = 0.0f;
    // Starts at the second point, so a path of fewer than two points has length 0.
    for (std::size_t k = 1; k < _positions.size(); ++k) {
        length += Vector2::Distance(_positions[k].Point, _positions[k - 1].Point);
    }
    _length = length;
    return length;
}

// A point's heading is that of the segment leading to it, so the first point has none and gets 0.
void EnemyPath::SetPositions(std::vector<PathPoint> positions)
{
    _positions = std::move(positions);
    if (!_positions.empty()) {
        _positions.front().DirectionRotation = 0.0f;
    }
    for (std::size_t k = 1; k < _positions.size(); ++k) {
        _positions[k].DirectionRotation = HeadingAngle(_positions[k].Point - _positions[k - 1].Point);
    }
}

} // namespace gridhold
