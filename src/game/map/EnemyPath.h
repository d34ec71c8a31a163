#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "game/map/PathPoint.h"

#include <vector>

namespace gridhold {

// A route from a spawn point to the base as baked samples. Enemies walk the samples; their
// distance to the base starts at Length and shrinks as they move.
class EnemyPath : public engine::Component {
public:
    // Both samples sit on one grid of 0.0001 world units so that baking is exact everywhere.
    static engine::Vector2 RoundSample(engine::Vector2 point);
    // Signed angle in degrees from up to `direction`; positive when it points left of up.
    static float HeadingAngle(engine::Vector2 direction);

    const std::vector<PathPoint>& Positions() const { return _positions; }
    float Length() const { return _length; }
    int PointCount() const { return static_cast<int>(_positions.size()); }
    // The first and last samples; an empty path answers a default sample.
    PathPoint StartPoint() const;
    PathPoint LastPoint() const;

    // Sums the straight distances between consecutive samples and stores it as Length.
    float CalculateLength();

    virtual void RebuildSamples() = 0;

protected:
    // Stores baked samples and gives each one from the second on the heading of the segment
    // that ends at it. Length is left for CalculateLength.
    void SetPositions(std::vector<PathPoint> positions);

private:
    std::vector<PathPoint> _positions;
    float _length = 0.0f;
};

} // namespace gridhold
