/*
 * Settles which of two enemies a piercing bullet enters first within one step, measuring from the
 * point the bullet came from.
 */
#include "game/towers/ReachPasses.h"

#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/PenetrativeBulletController.h"

namespace gridhold {

void ReachPasses::EnterNearerFirst(PenetrativeBulletController& bullet, EnemyBaseController& first, EnemyBaseController* second)
{
    if (second == nullptr) {
        bullet.EnterCollision(first);
        return;
    }
    const engine::Vector3 previous = bullet.PreviousPoint();
    // With the enemies 3 and 2 units away, the second is nearer; the strict comparison also puts
    // the second first on a tie.
    const bool firstIsNearer = engine::Vector3::Distance(previous, first.CachedNode().GetPosition()) <
                               engine::Vector3::Distance(previous, second->CachedNode().GetPosition());
    EnemyBaseController& nearer = firstIsNearer ? first : *second;
    EnemyBaseController& farther = firstIsNearer ? *second : first;
    // A true result ends the step's contacts, so the farther enemy is not entered.
    if (!bullet.EnterCollision(nearer)) {
        bullet.EnterCollision(farther);
    }
}

} // namespace gridhold
