#pragma once

#include "game/common/GameplayObject.h"

namespace gridhold {

// Base of the projectiles. The units registry moves them in its per-step update.
class BulletBaseController : public GameplayObject {
public:
    virtual void UpdateBullet() = 0;
    // A projectile gets its state from the shot that fires it, so a respawn has nothing to reset.
    virtual void Respawn() {}

    // Arrival tolerance at the end point; the hit radius of penetrating bullets.
    float BulletRadius() const { return _bulletRadius; }

protected:
    void SetBulletRadius(float radius) { _bulletRadius = radius; }

private:
    float _bulletRadius = 0.0f;
};

} // namespace gridhold
