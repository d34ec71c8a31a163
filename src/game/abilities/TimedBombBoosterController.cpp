/*
 * Selecting the booster lights the road, a tap on a road tile places the bomb, and UpdateBooster
 * burns the fuse until the blast. The active flag stands for a lit fuse and is cleared before
 * Explode, so one bomb goes off once. The finish event is held back until the bang has been seen.
 */
#include "game/abilities/TimedBombBoosterController.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/map/Map.h"

namespace gridhold {

TimedBombBoosterController::TimedBombBoosterController(Parts parts, float timer)
    : BoosterBaseController(parts.ApplySound), _bombPicture(parts.BombPicture), _roadIndicatorColor(parts.RoadIndicatorColor),
      _bomb(std::move(parts.Bang))
{
    _bomb.SetFuse(timer);
}

void TimedBombBoosterController::InitOnCreate()
{
    BoosterBaseController::InitOnCreate();
    _bomb.LoadSound(GetEngine().GetAudio());
    _bombPicture->SetActive(false);
}

void TimedBombBoosterController::Respawn()
{
    _bomb.Reset();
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
    // Without a map there is no road to light, and the call does nothing.
    if (_map != nullptr) {
        _map->HightlightTheRoad(highlight, _roadIndicatorColor);
    }
}

bool TimedBombBoosterController::ApplyBoosterToTile(TileController& tile)
{
    // A refused tap returns before any state changes, so the road stays lit and the fuse unlit.
    if (tile.Type() != TileType::Road) {
        return false;
    }
    SetActive(true);
    HighlightRoad(false);
    const engine::Vector3 centre(tile.Position());
    _bombPicture->SetActive(true);
    _bombPicture->GetNode().SetPosition(centre);
    _bomb.Place(centre);
    InvokeAppliedEvent();
    return true;
}

void TimedBombBoosterController::UpdateBooster()
{
    if (IsActive() && _bomb.Burn(GetTime().FixedDeltaTime())) {
        SetActive(false);
        Explode();
    }
}

void TimedBombBoosterController::Explode()
{
    // The picture was moved to the tile on placing, so its position serves as the centre of the
    // blast.
    HitEnemies(_bombPicture->GetNode().GetPosition().XY());
    _bomb.Bang(*_soundManager);
    _bombPicture->SetActive(false);
    InvokeWithDelay([this] { InvokeFinishEvent(); }, _bomb.DespawnTimer());
}

} // namespace gridhold
