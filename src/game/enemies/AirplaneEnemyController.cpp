/*
 * Adds a shadow to the base enemy's respawn, step and death.
 */
#include "game/enemies/AirplaneEnemyController.h"

#include "engine/scene/SceneObject.h"
#include "game/enemies/AircraftShadow.h"

namespace gridhold {

void AirplaneEnemyController::OnRespawn()
{
    EnemyBaseController::OnRespawn();
    AircraftShadow::Show(_shadow, Config().HasShadow);
}

void AirplaneEnemyController::UpdateEnemy()
{
    EnemyBaseController::UpdateEnemy();
    // Comes after the base step, so the shadow copies the heading just set and not the previous
    // one.
    AircraftShadow::Follow(_shadow, GetParts().Body);
}

void AirplaneEnemyController::Die()
{
    EnemyBaseController::Die();
    AircraftShadow::Show(_shadow, false);
}

} // namespace gridhold
