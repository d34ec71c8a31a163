#include "game/abilities/TimedBombAbilityController.h"

#include "engine/core/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/BombObjectController.h"
#include "game/map/TileController.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

void TimedBombAbilityController::InitOnCreate()
{
    AbilityBaseController::InitOnCreate();
    _timer = ReadSpecs();
    _explosionSound = GetEngine().GetAudio().LoadClip(_parts.ExplosionSound);
    _parts.Bomb->Deactivate();
}

void TimedBombAbilityController::Respawn()
{
    if (_parts.BangEffect != nullptr) {
        _parts.BangEffect->SetActive(false);
    }
    _currentTime = 0.0f;
    SetActive(false);
}

bool TimedBombAbilityController::ApplyAbilityToTile(TileController& tile)
{
    if (tile.Type() != TileType::Road) {
        return false;
    }
    SetActive(true);
    HighlightRoad(false);
    _parts.Bomb->PlaceBomb(tile);
    if (_parts.BangEffect != nullptr) {
        _parts.BangEffect->GetNode().SetPosition(engine::Vector3(tile.Position()));
    }
    InvokeAppliedEvent();
    return true;
}

void TimedBombAbilityController::UpdateAbility()
{
    if (!IsActive()) {
        return;
    }
    _currentTime += GetTime().FixedDeltaTime();
    if (_timer <= _currentTime) {
        SetActive(false);
        Explode();
    }
}

void TimedBombAbilityController::Explode()
{
    HitEnemies(_parts.Bomb->CachedNode().GetPosition().XY());
    if (_parts.BangEffect != nullptr) {
        _parts.BangEffect->SetActive(true);
    }
    _parts.Bomb->Deactivate();
    _soundManager->PlaySFX(_explosionSound);
    InvokeWithDelay([this] { InvokeFinishEvent(); }, _parts.DespawnTimer);
}

} // namespace gridhold
