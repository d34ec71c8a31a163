/*
 * Supplies the gun's projectile from the pool's penetrative bullets, passing on the configured
 * projectile and the spawn position.
 */
#include "game/towers/PenetrativeGunController.h"

#include "game/towers/PenetrativeBulletController.h"
#include "game/world/IUnitsPool.h"

namespace gridhold {

BulletBaseController* PenetrativeGunController::SpawnProjectile(engine::Vector3 position)
{
    return _unitsPool->SpawnPenetrativeBullet(_projectile, position);
}

} // namespace gridhold
