#include "game/enemies/TrooperEnemyController.h"

#include "engine/render/ParticleSystem.h"
#include "game/enemies/MarkAlignment.h"
#include "game/enemies/SpriteSelector.h"

namespace gridhold {

void TrooperEnemyController::EmitFootprint(engine::ParticleSystem* leg)
{
    if (leg == nullptr) {
        return;
    }
    engine::ParticleSystem* const systems[] {leg};
    MarkAlignment::Align(systems, GetParts().Body);
    leg->Emit(1);
}

void TrooperEnemyController::AnimateDeath()
{
    EnemyBaseController::AnimateDeath();
    if (_legs.DeadSelector != nullptr) {
        _legs.DeadSelector->SelectRandom();
    }
}

} // namespace gridhold
