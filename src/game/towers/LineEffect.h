#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {
class LineRenderer;
class ParticleSystem;
} // namespace gridhold::engine

namespace gridhold {

// A two-point line from a tower to its target with sparkles where it ends: the look of laser
// beams and lightning arcs.
class LineEffect : public engine::Component {
public:
    LineEffect(engine::LineRenderer& line, engine::ParticleSystem& endSparkles);

    bool IsShown() const { return _shown; }
    // Shows the line and its sparkles; nothing when they already show.
    void Activate();
    void Deactivate();
    void SetPositions(engine::Vector3 start, engine::Vector3 end);
    float Length() const { return _length; }

protected:
    // The look has just come into sight.
    virtual void OnShown() {}

private:
    engine::LineRenderer* _line;
    engine::ParticleSystem* _endSparkles;
    bool _shown = false;
    float _length = 0.0f;
};

} // namespace gridhold
