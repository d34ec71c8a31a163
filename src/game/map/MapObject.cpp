/*
 * Keeps the health of a destructible object and switches its parts between the standing and the
 * ruined look. Damage flows from TakeDamage to the health bar and, once health runs out, to Die,
 * which pays out, frees the cells, shows the ruin and then tells the listeners. The scene parts
 * are optional, so each use checks for null.
 */
#include "game/map/MapObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/map/MapObjectHealthBar.h"
#include "game/map/TileController.h"
#include "game/shell/FXManager.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

namespace gridhold {
namespace {

// Below this a hit counts as the last one: float leftovers must not keep a ruin standing.
constexpr float DeathThreshold = 0.0001f;

void SetActive(engine::SceneObject* object, bool active)
{
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void SetOrder(engine::SceneObject* object, int order)
{
    if (object == nullptr) {
        return;
    }
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSortingOrder(order);
    }
}

} // namespace

MapObject::MapObject(MapObjectData settings, Looks looks) : _settings(std::move(settings)), _looks(looks) {}

void MapObject::InitOnCreate()
{
    _totalHealth = _settings.Health;
    if (_settings.HealthSet) {
        // A health set overrides the plain value only when its entry for the current difficulty is
        // above zero.
        const float forDifficulty = _settings.HealthSet->GetValue(World()->Context().GetDifficultyLevel());
        if (forDifficulty > 0.0f) {
            _totalHealth = forDifficulty;
        }
    }
    _currentHealth = _totalHealth;
    if (_looks.HealthBar != nullptr) {
        _looks.HealthBar->Show();
    }
    // Health is full at this point, so this hides the bar again until the first hit.
    SetAliveState();
}

void MapObject::SetPosition(engine::Vector3 position)
{
    CachedNode().SetPosition(position);
}

void MapObject::TakeDamage(float damage, DamageType damageType, bool /*critical*/)
{
    // Exactly 20 passes whole, while a firearm hit of 30 counts as 15. Other damage types are
    // never halved.
    if (damageType == DamageType::Firearm && damage > FirearmHalvingThreshold) {
        damage *= 0.5f;
    }
    _currentHealth -= damage;
    UpdateHealthBar();
    if (_settings.PlayTakeDamageEffect) {
        if (FXManager* effects = Effects()) {
            effects->EmitCount(_settings.TakeDamageEffectName, CachedNode().GetPosition(), _settings.TakeDamageParticlesCount);
        }
    }
    // Overshoot is cut to 0, so a dead object does not report negative health.
    if (_currentHealth <= DeathThreshold) {
        _currentHealth = 0.0f;
        Die();
    }
}

void MapObject::UpdateHealthBar()
{
    if (_looks.HealthBar == nullptr) {
        return;
    }
    if (!_looks.HealthBar->IsActive()) {
        _looks.HealthBar->Show();
    }
    // The bar takes a share of the total, so 30 of 120 gives 0.25. A total of zero would divide by
    // zero and counts as empty.
    _looks.HealthBar->SetHealth(_totalHealth > 0.0f ? _currentHealth / _totalHealth : 0.0f);
}

void MapObject::Die()
{
    const engine::Vector3 position = CachedNode().GetPosition();
    if (FXManager* effects = Effects()) {
        effects->ShowMoneyTag(position, _settings.Reward);
    }
    if (_settings.PlayDeathExplosionEffect) {
        if (FXManager* effects = Effects()) {
            effects->EmitCount(_settings.ExplosionEffectName, position, _settings.ExplosionParticlesCount);
        }
    }
    // Cells are freed and the dead state is set before the event, so listeners already find the
    // object dead and its cells cleared.
    for (TileController* tile : _parentTiles) {
        tile->ClearInnerObject();
    }
    SetDeadState();
    _disabled.Raise(*this);
}

void MapObject::SetDeadState()
{
    _isAlive = false;
    SetActive(_looks.ActiveObject, false);
    SetActive(_looks.Shadow, false);
    SetActive(_looks.DestroyedObject, true);
    if (_looks.HealthBar != nullptr) {
        _looks.HealthBar->Hide();
    }
}

void MapObject::SetAliveState()
{
    _isAlive = true;
    SetActive(_looks.ActiveObject, true);
    SetActive(_looks.Shadow, true);
    SetActive(_looks.DestroyedObject, false);
    if (_looks.HealthBar == nullptr) {
        return;
    }
    // Health is not refilled here; the bar shows only when some of it is missing.
    if (_currentHealth >= _totalHealth) {
        _looks.HealthBar->Hide();
    } else {
        _looks.HealthBar->Show();
    }
}

void MapObject::SetSpriteOrder(int order)
{
    // The object's own sprite and its parts share one order; parts without a sprite renderer are
    // skipped.
    SetOrder(&CachedSceneObject(), order);
    SetOrder(_looks.ActiveObject, order);
    SetOrder(_looks.DestroyedObject, order);
    SetOrder(_looks.Shadow, order);
}

} // namespace gridhold
