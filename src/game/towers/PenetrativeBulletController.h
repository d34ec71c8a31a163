#pragma once

#include "engine/core/Vector.h"
#include "game/level/CollisionMatrix.h"
#include "game/towers/BulletBaseController.h"

namespace gridhold {

class EnemyBaseController;

// A bullet that can pass through several surface enemies. The units registry's collision pass
// finds the enemies it touches.
class PenetrativeBulletController : public BulletBaseController {
public:
    // Returns true when the hit used the bullet up (it has been despawned).
    virtual bool EnterCollision(EnemyBaseController& enemy) = 0;
    virtual void ExitCollision(EnemyBaseController& enemy) = 0;

    // Where the bullet was before this step's move; the nearer of two new contacts is hit first.
    engine::Vector3 PreviousPoint() const { return _previousPosition; }
    CollisionMatrix& GetCollisionMatrix() { return _collisionMatrix; }
    const CollisionMatrix& GetCollisionMatrix() const { return _collisionMatrix; }

protected:
    void SetPreviousPoint(engine::Vector3 position) { _previousPosition = position; }

private:
    engine::Vector3 _previousPosition;
    CollisionMatrix _collisionMatrix;
};

} // namespace gridhold
