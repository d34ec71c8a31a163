#pragma once

#include "content/scenes/SceneObjectData.h"
#include "engine/core/Event.h"
#include "game/common/BaseBehaviour.h"
#include "game/common/ITarget.h"

#include <vector>

namespace gridhold::engine {
class SceneObject;
}

namespace gridhold {

class MapObjectHealthBar;
class TileController;

// A destructible object on the map that covers one, four or nine cells. The player may mark it
// as the towers' target; destroying it pays its reward and frees its cells for building.
class MapObject : public BaseBehaviour, public ITarget {
public:
    // The object's parts in its scene tree; any may be missing.
    struct Looks {
        engine::SceneObject* ActiveObject = nullptr;
        engine::SceneObject* Shadow = nullptr;
        engine::SceneObject* DestroyedObject = nullptr;
        MapObjectHealthBar* HealthBar = nullptr;
    };

    // Firearm hits stronger than this are halved: buildings shrug off heavy guns.
    static constexpr float FirearmHalvingThreshold = 20.0f;

    MapObject(MapObjectData settings, Looks looks);

    const std::string& Name() const { return _settings.Name; }
    bool IsAlive() const { return _isAlive; }
    float CurrentHealth() const { return _currentHealth; }
    int Reward() const { return _settings.Reward; }
    MapObjectSize Size() const { return _settings.Size; }
    void SetPosition(engine::Vector3 position);

    engine::Event<ITarget&>& Disabled() override { return _disabled; }
    bool IsTargetAlive() const override { return _isAlive; }
    bool IsTargetTeleporting() const override { return false; }
    void TakeDamage(float damage, DamageType damageType, bool critical) override;
    engine::Node& GetNode() const override { return CachedNode(); }
    float GetColliderRaduis() const override { return _settings.ColliderRadius; }

    void ResetParentTiles() { _parentTiles.clear(); }
    void AddParentTile(TileController& tile) { _parentTiles.push_back(&tile); }
    const std::vector<TileController*>& ParentTiles() const { return _parentTiles; }

    void SetDeadState();
    void SetAliveState();
    void SetSpriteOrder(int order);

protected:
    void InitOnCreate() override;

private:
    void Die();
    void UpdateHealthBar();

    MapObjectData _settings;
    Looks _looks;
    bool _isAlive = true;
    float _currentHealth = 0.0f;
    float _totalHealth = 0.0f;
    std::vector<TileController*> _parentTiles;
    engine::Event<ITarget&> _disabled;
};

} // namespace gridhold
