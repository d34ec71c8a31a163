/*
 * Steers a rocket for one step, homing on a live target and otherwise flying to the end point.
 */
#include "game/towers/RocketController.h"

#include "engine/scene/Node.h"
#include "game/common/ITarget.h"
#include "game/towers/Heading.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

void RocketController::Fly(float deltaTime)
{
    if (_isTargetAlive) {
        if (_target->IsTargetAlive()) {
            if (!HomeOnTarget(deltaTime)) {
                const engine::Vector3 toTarget = _targetNode->GetPosition() - CachedNode().GetPosition();
                const float wanted = Heading::Towards(toTarget.XY());
                // The turn is capped by the step's length, so the nose can lag behind a target
                // that moves sideways quickly.
                CachedNode().SetRotation(Heading::MoveTowards(CachedNode().GetRotation(), wanted, Heading::TurnSpeed * deltaTime));
            }
            return;
        }
        // There is no return here: the step that loses the target still moves the rocket, now
        // towards the end point.
        LoseTarget();
    }
    FlyToEndPoint(deltaTime);
}

void RocketController::ReturnToPool()
{
    if (_unitsPool != nullptr) {
        _unitsPool->DespawnRocket(*this);
    }
}

} // namespace gridhold
