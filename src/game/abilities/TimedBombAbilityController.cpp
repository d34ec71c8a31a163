/*
 * A tap on a road tile lights the fuse, and UpdateAbility burns it step by step until the bomb
 * explodes. Being active is what marks the fuse as lit, so the flag is cleared before the blast
 * and one bomb explodes once. The finish event waits for the bang's despawn delay.
 */
#include "game/abilities/TimedBombAbilityController.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/abilities/BombObjectController.h"
#include "game/map/TileController.h"

namespace gridhold {

void TimedBombAbilityController::InitOnCreate()
{
    AbilityBaseController::InitOnCreate();
    // ReadSpecs is virtual, so it is called here and not in the constructor, where the subclass
    // does not exist yet.
    _bomb.SetFuse(ReadSpecs());
    _bomb.LoadSound(GetEngine().GetAudio());
    _bombObject->Deactivate();
}

void TimedBombAbilityController::Respawn()
{
    _bomb.Reset();
    SetActive(false);
}

bool TimedBombAbilityController::ApplyAbilityToTile(TileController& tile)
{
    if (tile.Type() != TileType::Road) {
        return false;
    }
    SetActive(true);
    HighlightRoad(false);
    _bombObject->PlaceBomb(tile);
    _bomb.Place(engine::Vector3(tile.Position()));
    InvokeAppliedEvent();
    return true;
}

void TimedBombAbilityController::UpdateAbility()
{
    if (IsActive() && _bomb.Burn(GetTime().FixedDeltaTime())) {
        SetActive(false);
        Explode();
    }
}

void TimedBombAbilityController::Explode()
{
    HitEnemies(_bombObject->CachedNode().GetPosition().XY());
    _bomb.Bang(*_soundManager);
    _bombObject->Deactivate();
    InvokeWithDelay([this] { InvokeFinishEvent(); }, _bomb.DespawnTimer());
}

} // namespace gridhold
