#pragma once

#include "content/Enums.h"
#include "game/common/GameplayObject.h"
#include "game/common/ITarget.h"

namespace gridhold {

// Behaviour of every enemy on the battlefield; the enemy kinds derive from it. The units registry
// updates it each fixed step and hands it to the towers' range tests; the units pool respawns
// and despawns it.
class EnemyBaseController : public GameplayObject, public ITarget {
public:
    // Ground, water and underwater enemies share the registry's surface list; air enemies have
    // their own.
    virtual EnemyType Type() const = 0;
    virtual void UpdateEnemy() = 0;
    // Each time the pool hands the enemy out.
    virtual void OnRespawn() = 0;
    // When the pool takes the enemy back.
    virtual void OnDespawn() {}

    EnemyBaseController() { _disabled.Reserve(DisabledListenersReserved); }

    // Added to range and hit tests.
    float CollisionRadius() const { return _collisionRadius; }

    engine::Event<ITarget&>& Disabled() override { return _disabled; }
    engine::Node& GetNode() const override { return CachedNode(); }
    float GetColliderRaduis() const override { return _collisionRadius; }

protected:
    void SetCollisionRadius(float radius) { _collisionRadius = radius; }

private:
    // Towers and projectiles listen to an enemy while it is in their reach; room for a crowd of
    // them keeps that churn free of allocations.
    static constexpr std::size_t DisabledListenersReserved = 16;

    float _collisionRadius = 0.25f;
    engine::Event<ITarget&> _disabled;
};

} // namespace gridhold
