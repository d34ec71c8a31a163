#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace gridhold::engine {

// A polyline through points given in world space (beams, lightning, links), of one width.
class LineRenderer : public Renderer {
public:
    std::span<const Vector3> GetPoints() const { return _points; }
    int GetPointCount() const { return static_cast<int>(_points.size()); }
    // Keeps the first points; new ones start at the origin.
    void SetPointCount(int count);
    void SetPoint(int index, Vector3 point);
    void SetPoints(std::span<const Vector3> points);

    float GetWidth() const { return _width; }
    void SetWidth(float width);

private:
    std::vector<Vector3> _points;
    float _width = 0.1f;
};

} // namespace gridhold::engine
