/*
 * Takes each rocket from the units pool, which must be set before the first shot.
 */
#include "game/towers/RocketGunController.h"

#include "game/towers/RocketController.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

BulletBaseController* RocketGunController::SpawnProjectile(engine::Vector3 position)
{
    return _unitsPool->SpawnRocket(_projectile, position);
}

} // namespace gridhold
