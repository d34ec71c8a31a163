#pragma once

#include "content/Enums.h"
#include "content/scenes/SceneEnums.h"
#include "game/common/GameplayObject.h"
#include "game/towers/ReachSet.h"

#include <cstddef>
#include <vector>

namespace gridhold {

class EnemyBaseController;
class ITarget;
class RangeTowerEffect;
class Unit;

// Behaviour every tower kind shares: the active level, prices and upgrading, the effective range
// with the radars that boost it, and the bookkeeping the units registry keeps for its range pass.
// A tower is a pooled object placed on a cell; the level controller charges and refunds it.
class TowerBaseController : public GameplayObject {
public:
    // Radius added when a radar tests whether this tower is inside its range.
    static constexpr float DefaultEffectorRadius = 0.5f;

    // Read from the tower's unit: what it shoots at, and whether it takes part in range tests
    // (Active) or only affects other towers (Passive).
    virtual EnemyType TargetEnemyType() const = 0;
    virtual TowerType GetTowerType() const = 0;
    // The unit the tower was built from (its action ids gate the player's upgrade and sale);
    // none for towers made without one.
    virtual const Unit* GetUnit() const { return nullptr; }

    // An enemy entered or left the range (the registry's range pass).
    virtual void EnterCollision(EnemyBaseController&) {}
    virtual void ExitCollision(EnemyBaseController&) {}
    virtual void UpdateTower() {}
    // Puts a newly built tower into its default state.
    virtual void Respawn() = 0;
    // Releases everything the tower holds, before it goes back to its pool.
    virtual void Despawn() = 0;

    // Index of the active level, from 0.
    int CurrentLevel() const { return _currentTowerLevelIndex; }
    int CurrentHealth() const { return _currentHealth; }
    // The refund for selling the tower at its active level.
    virtual int SellPrice() const = 0;
    // What the next level costs; 0 at the last level.
    virtual int CurrentUpgradePrice() const = 0;
    virtual bool IsMaxed() const = 0;
    // A next level exists and research has opened it.
    virtual bool IsUpgradeAvailable() const = 0;
    // Moves to the next level; the level controller has charged for it.
    virtual void UpgradeTower() = 0;

    // The player's forced target (an enemy or a map object) for the towers that take targets.
    virtual void SetObjectToKill(ITarget*) {}
    virtual void ResetObjectToKill() {}
    // The cell the tower was put on; only towers with range bonuses care.
    virtual void ApplyTileEffect(TileType) {}

    // A radar's boost. Boosts do not stack: the strongest one holds.
    void AddEffectAndUpdate(const RangeTowerEffect& effect);
    void RemoveEffect(const RangeTowerEffect& effect);
    float RangeModifier() const { return _rangeModifier; }
    float EffectorRadius() const { return _effectorRadius; }

    // The effective attack range in map units.
    float Range() const { return _effectiveRange; }
    // The enemies the registry's last pass found inside.
    ReachSet& InReach() { return _inReach; }
    const ReachSet& InReach() const { return _inReach; }

protected:
    void InitOnCreate() override;

    // Recomputes the range after the radar boost changed; towers without range bonuses ignore it.
    virtual void ApplyRangeModifier() {}
    void SetRange(float range) { _effectiveRange = range; }
    // A forced target is inside when its distance in the map's plane, minus its collider radius,
    // is at most the range.
    bool IsInRange(const ITarget& target) const;
    // Room for every enemy the registry can hold that this tower may see, so tracking them
    // allocates nothing during play.
    std::size_t TrackedEnemiesCapacity() const;

    int _currentTowerLevelIndex = 0;
    int _currentHealth = 0;

private:
    void UpdateRangeModifier();

    float _rangeModifier = 1.0f;
    std::vector<const RangeTowerEffect*> _activeRangeEffects;
    float _effectorRadius = DefaultEffectorRadius;
    float _effectiveRange = 0.0f;
    ReachSet _inReach;
};

} // namespace gridhold
