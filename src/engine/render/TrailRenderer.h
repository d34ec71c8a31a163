#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace gridhold::engine {

struct TrailPoint {
    Vector3 Position;
    // Game time at which the object passed the point.
    double Time = 0.0;
};

// A fading trail behind a moving object (bullets, missiles). While emitting it records where its
// object is after every frame and forgets points older than its lifetime, in game time, so a
// paused game keeps its trails as they are.
class TrailRenderer : public Renderer {
public:
    // Seconds a point stays in the trail.
    float GetLifetime() const { return _lifetime; }
    void SetLifetime(float seconds);
    float GetWidth() const { return _width; }
    void SetWidth(float width);

    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Forgets every point: a pooled object that reappears elsewhere must not streak from its
    // last position.
    void Clear() { _points.clear(); }

    // Oldest first.
    std::span<const TrailPoint> GetPoints() const { return _points; }

protected:
    void OnLateUpdate() override;

private:
    std::vector<TrailPoint> _points;
    float _lifetime = 0.25f;
    float _width = 0.1f;
    bool _emitting = true;
};

} // namespace gridhold::engine
