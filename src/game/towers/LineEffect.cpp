/*
 * Keeps a two-point line and the sparkles at its end in step. The shown flag filters repeated
 * calls, so the sparkles start or stop only on a real change, while the positions can be set
 * whether or not the line shows.
 */
#include "game/towers/LineEffect.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace gridhold {

LineEffect::LineEffect(engine::LineRenderer& line, engine::ParticleSystem& endSparkles)
    : _line(&line), _endSparkles(&endSparkles)
{
    // Both points exist from the start, so moving the line every step allocates nothing.
    _line->SetPointCount(2);
    _line->SetVisible(false);
}

void LineEffect::Activate()
{
    if (_shown) {
        return;
    }
    // Set before OnShown runs, so an override that asks IsShown already gets true.
    _shown = true;
    _line->SetVisible(true);
    _endSparkles->Play();
    OnShown();
}

void LineEffect::Deactivate()
{
    if (!_shown) {
        return;
    }
    _shown = false;
    _line->SetVisible(false);
    _endSparkles->Stop();
}

void LineEffect::SetPositions(engine::Vector3 start, engine::Vector3 end)
{
    const std::array<engine::Vector3, 2> points {start, end};
    _line->SetPoints(points);
    _endSparkles->GetSceneObject().GetNode().SetPosition(end);
    _length = engine::Vector3::Distance(start, end);
}

} // namespace gridhold
