#include "game/towers/SimpleGunController.h"

#include "game/world/IUnitsPool.h"
#include "game/towers/SimpleBulletController.h"

namespace gridhold {

BulletBaseController* SimpleGunController::SpawnProjectile(engine::Vector3 position)
{
    return _unitsPool->SpawnSimpleBullet(_projectile, position);
}

} // namespace gridhold
