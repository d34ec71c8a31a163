/*
 * Adds the turning of tyre marks to the base step and the stopping of exhausts to the teleport.
 */
#include "game/enemies/CarEnemyController.h"

#include "engine/render/ParticleSystem.h"
#include "game/enemies/MarkAlignment.h"

namespace gridhold {

void CarEnemyController::UpdateEnemy()
{
    EnemyBaseController::UpdateEnemy();
    // After the base step, so the marks take the new heading.
    MarkAlignment::Align(_trailsParticleSystems, GetParts().Body);
}

void CarEnemyController::Teleport()
{
    EnemyBaseController::Teleport();
    for (engine::ParticleSystem* exhaust : _exhaustParticleSystems) {
        exhaust->Stop();
    }
}

} // namespace gridhold
