#include "game/abilities/TimedBombBoosterController.h"

#include "engine/core/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/map/Map.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

TimedBombBoosterController::TimedBombBoosterController(Parts parts, float timer)
    : BoosterBaseController(parts.ApplySound), _parts(std::move(parts)), _timer(timer)
{
}

void TimedBombBoosterController::InitOnCreate()
{
    BoosterBaseController::InitOnCreate();
    _explosionSound = GetEngine().GetAudio().LoadClip(_parts.ExplosionSound);
    _parts.BombPicture->SetActive(false);
}

void TimedBombBoosterController::Respawn()
{
    for (engine::SceneObject* effect : _parts.ExplosionEffects) {
        effect->SetActive(false);
    }
    _currentTime = 0.0f;
    SetActive(false);
}

void TimedBombBoosterController::AfterInit()
{
    HighlightRoad(true);
}

void TimedBombBoosterController::AfterDespawn()
{
    HighlightRoad(false);
}

void TimedBombBoosterController::HighlightRoad(bool highlight)
{
    if (_map != nullptr) {
        _map->HightlightTheRoad(highlight, _parts.RoadIndicatorColor);
    }
}

bool TimedBombBoosterController::ApplyBoosterToTile(TileController& tile)
{
    if (tile.Type() != TileType::Road) {
        return false;
    }
    SetActive(true);
    HighlightRoad(false);
    const engine::Vector3 centre(tile.Position());
    _parts.BombPicture->SetActive(true);
    _parts.BombPicture->GetNode().SetPosition(centre);
    for (engine::SceneObject* effect : _parts.ExplosionEffects) {
        effect->GetNode().SetPosition(centre);
    }
    InvokeAppliedEvent();
    return true;
}

void TimedBombBoosterController::UpdateBooster()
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

void TimedBombBoosterController::Explode()
{
    HitEnemies(_parts.BombPicture->GetNode().GetPosition().XY());
    for (engine::SceneObject* effect : _parts.ExplosionEffects) {
        effect->SetActive(true);
    }
    _parts.BombPicture->SetActive(false);
    _soundManager->PlaySFX(_explosionSound);
    InvokeWithDelay([this] { InvokeFinishEvent(); }, _parts.DespawnTimer);
}

} // namespace gridhold
