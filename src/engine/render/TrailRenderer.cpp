/*
 * Maintains the trail in the late update, first expiring old points, then recording the node's
 * position if it moved; expiry continues when emission is off.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace gridhold::engine {

void TrailRenderer::SetLifetime(float seconds)
{
    _lifetime = std::max(0.0f, seconds);
}

void TrailRenderer::SetWidth(float width)
{
    _width = std::max(0.0f, width);
}

void TrailRenderer::OnLateUpdate()
{
    const double now = GetTime().GameTime();
    // Points are appended in time order, so the first one still alive ends the expired prefix.
    const auto firstAlive = std::find_if(_points.begin(), _points.end(), [this, now](const TrailPoint& point) {
        return now - point.Time <= _lifetime;
    });
    _points.erase(_points.begin(), firstAlive);

    const Vector3 position = GetNode().GetPosition();
    if (_emitting && (_points.empty() || _points.back().Position != position)) {
        _points.push_back({position, now});
    }
}

} // namespace gridhold::engine
