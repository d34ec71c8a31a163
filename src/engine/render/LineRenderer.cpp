/*
 * Edits the polyline's points and width, storing negative counts and widths as zero and refusing
 * single-point writes outside the line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace gridhold::engine {

void LineRenderer::SetPointCount(int count)
{
    _points.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPoint(int index, Vector3 point)
{
    // An index equal to the count is rejected too, so size the line first.
    if (index < 0 || index >= GetPointCount()) {
        Log::Error("Line point {0} is out of range: the line has {1} points.", index, GetPointCount());
        return;
    }
    _points[static_cast<std::size_t>(index)] = point;
}

void LineRenderer::SetPoints(std::span<const Vector3> points)
{
    _points.assign(points.begin(), points.end());
}

void LineRenderer::SetWidth(float width)
{
    _width = std::max(0.0f, width);
}

} // namespace gridhold::engine
