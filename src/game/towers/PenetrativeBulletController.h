#pragma once

#include "engine/core/Vector.h"
#include "game/towers/BulletBaseController.h"
#include "game/towers/ReachSet.h"

namespace gridhold {

class EnemyBaseController;

// A bullet that passes through surface enemies, hitting each one it touches with the shot's
// damage until it has hit as many as its penetration count; a shielded enemy stops it. It homes
// on its target until it reaches it, then flies straight on until it leaves the map. The units
// registry's collision pass finds the enemies it touches. A shot at a map object, or one that can
// hit only one enemy, flies like a simple bullet.
class PenetrativeBulletController : public BulletBaseController {
public:
    // How far beyond the map's edges a straight flight goes before the bullet is gone.
    static constexpr float MapMargin = 2.0f;

    PenetrativeBulletController() = default;
    explicit PenetrativeBulletController(const ProjectileConfig& config) : BulletBaseController(config) {}

    void Respawn() override;
    void SetTarget(ITarget& target, float damage, bool splashDamage, float splashDamageRange, int penetrationCount) override;
    void UpdateBullet() override;

    // Returns true when the hit used the bullet up (it has been despawned).
    virtual bool EnterCollision(EnemyBaseController& enemy);
    virtual void ExitCollision(EnemyBaseController& enemy);

    // Where the bullet was before this step's move; the nearer of two new contacts is hit first.
    engine::Vector3 PreviousPoint() const { return _previousPosition; }
    // The enemies the registry's last pass found inside.
    ReachSet& InReach() { return _inReach; }
    const ReachSet& InReach() const { return _inReach; }
    bool IsSingleTargetMode() const { return _singleTargetMode; }
    int EnemiesPenetrated() const { return _enemiesPenetrated; }

protected:
    void InitOnCreate() override;
    void ReturnToPool() override;
    void SetPreviousPoint(engine::Vector3 position) { _previousPosition = position; }

    void Fly(float deltaTime) override;

private:
    void FlyThrough(float deltaTime);
    bool IsOutsideMap(engine::Vector3 position) const;
    // Inside an enemy the bullet is out of sight; it shows again when it comes out.
    void Hide();
    void Show();

    ReachSet _inReach;
    engine::Vector3 _directionDeltaStep;
    engine::Vector3 _previousPosition;
    bool _reachedTarget = false;
    bool _singleTargetMode = false;
    // A bullet through soft targets leaves no bursts behind.
    bool _currentEnemyIsTrooper = false;
    int _enemiesPenetrated = 0;
    float _mapXMin = 0.0f;
    float _mapXMax = 0.0f;
    float _mapYMin = 0.0f;
    float _mapYMax = 0.0f;
};

} // namespace gridhold
