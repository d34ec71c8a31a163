#pragma once

#include "game/map/BezierPathPoint.h"
#include "game/map/EnemyPath.h"

#include <vector>

namespace gridhold {

// A path authored as points on the cell grid, any of which may start a quadratic curve through
// the next two. The editing operations serve the level editor; the game only reads the samples.
class GridEnemyPath : public EnemyPath {
public:
    // Samples per curve: t runs from 0 in 50 steps of 0.02.
    static constexpr int CurveSampleCount = 51;

    static TurnType CalculateTurnType(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p);
    static engine::Vector2 CalculateSqrBezier(engine::Vector2 point0, engine::Vector2 point1,
                                              engine::Vector2 point2, float t);

    // Settings of the path editor (snapping).
    bool UseGrid = true;
    float TileSize = 1.0f;

    const std::vector<BezierPathPoint>& BezierPositions() const { return _bezierPositions; }
    void SetBezierPositions(std::vector<BezierPathPoint> points) { _bezierPositions = std::move(points); }

    // Inserts a point halfway between the previous point and the one at `index`; a curve that
    // started at the previous point now starts at the new one.
    void AddPoint(int index);
    // Removes a point; when it started a curve, the previous point starts it instead.
    void RemovePoint(int index);
    void ProcessPathSegment(int index);
    // Fresh samples for every point but the last, which keeps what it has.
    void ProcessFullPath();
    void RebuildSamples() override;
    // Gives every point, the last included, fresh samples, bakes and measures: what a level
    // needs when it is loaded from its authored points.
    void Bake();

private:
    bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(_bezierPositions.size()); }
    bool StartsCurve(int index) const;
    TurnType TurnTypeOf(int index) const;
    void ProcessPathSegmentForPoint(int index);

    std::vector<BezierPathPoint> _bezierPositions;
};

} // namespace gridhold
