/*
 * Gives the nodes random start angles and one common random direction, then turns them by the same
 * step on each update, so nodes that start aligned stay aligned.
 */
#include "game/map/LoopObjectRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace gridhold {

void LoopObjectRotation::OnCreate()
{
    // With nothing to turn, the component switches itself off.
    if (_nodes.empty()) {
        SetEnabled(false);
        return;
    }
    engine::Random& random = GetEngine().GetRandom();
    _speed = random.Chance(0.5) ? TurnSpeed : -TurnSpeed;
    const auto startAngle = [&random] { return static_cast<float>(random.Range(-180, 180)); };
    const float sharedAngle = startAngle();
    for (engine::Node* node : _nodes) {
        node->SetLocalRotation(_syncRotation ? sharedAngle : startAngle());
    }
}

void LoopObjectRotation::OnUpdate()
{
    // At one degree per second a full turn takes six minutes.
    const float step = _speed * GetTime().DeltaTime();
    for (engine::Node* node : _nodes) {
        node->SetLocalRotation(node->GetLocalRotation() + step);
    }
}

} // namespace gridhold
