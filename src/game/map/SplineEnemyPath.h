#pragma once

#include "game/map/EnemyPath.h"

#include <vector>

namespace gridhold {

// A path authored as a chain of cubic Bezier curves (water and air lanes). Control points come
// as 3n + 1 entries: anchors at 0, 3, 6, ..., each curve's two handles between its anchors.
// The editing operations serve the level editor; the game only reads the samples.
class SplineEnemyPath : public EnemyPath {
public:
    static engine::Vector2 CalculateCubicBezier(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                                engine::Vector2 p3, float t);
    // Length of the polyline through 101 rounded points of the curve.
    static float GetEstimateSegmentLength(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                          engine::Vector2 p3);

    // Samples per whole world unit of curve length.
    int CachedPointsPerUnit = 12;

    // The samples match the control points (every edit clears it, baking sets it).
    bool IsRebuit() const { return _isRebuilt; }
    const std::vector<engine::Vector2>& SplinePositions() const { return _splinePositions; }
    void SetSplinePositions(std::vector<engine::Vector2> points);

    // Gives an empty path its default single curve, baked.
    void TryInit();
    void AddCurve();
    // Drops the last curve; the first one always stays.
    void RemoveCurve();
    // Moving an anchor carries its handles along; moving a handle swings the opposite one.
    void SetControlPoint(int index, engine::Vector2 point);
    void FlipHorizontal();
    void FlipVertical();
    void RebuildSamples() override;
    // Bakes and measures: what a level needs when it is loaded from its control points.
    void Bake();

private:
    int Count() const { return static_cast<int>(_splinePositions.size()); }
    engine::Vector2& At(int index) { return _splinePositions[static_cast<std::size_t>(index)]; }
    void RefreshSupportingPoints(int index);
    void ProcessPathSegmentForPoint(int index, bool includeLastPoint, std::vector<PathPoint>& samples) const;

    std::vector<engine::Vector2> _splinePositions;
    bool _isRebuilt = false;
};

} // namespace gridhold
