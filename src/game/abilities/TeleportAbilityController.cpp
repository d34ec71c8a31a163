#include "game/abilities/TeleportAbilityController.h"

#include "content/abilities/Teleport.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/map/TileController.h"
#include "game/world/IUnitsPool.h"
#include "game/world/IUnitsRegistry.h"

namespace gridhold {

void TeleportAbilityController::InitOnCreate()
{
    AbilityBaseController::InitOnCreate();
    const TeleportSpecs& specs = _unitsPool->GetAbilitySpecs().CachedSpecs(_abilityConfig);
    _duration = specs.Duration;
    _radius = _abilityConfig.Radius();
}

void TeleportAbilityController::Respawn()
{
    _timer = 0.0f;
    _teleportObject->SetActive(false);
    SetActive(false);
}

bool TeleportAbilityController::ApplyAbilityToTile(TileController& tile)
{
    if (tile.Type() != TileType::Road) {
        return false;
    }
    SetActive(true);
    HighlightRoad(false);
    CachedNode().SetPosition(engine::Vector3(tile.Position()));
    _teleportObject->SetActive(true);
    InvokeAppliedEvent();
    return true;
}

void TeleportAbilityController::UpdateAbility()
{
    if (!IsActive()) {
        return;
    }
    _timer += GetTime().FixedDeltaTime();
    const engine::Vector2 centre = CachedNode().GetPosition().XY();
    // The registry's live list: enemies that arrive while the field stands are caught too, from the
    // next step on. The copy a teleport sends back to the start joins it at once, and a field on
    // the start would otherwise send it back again and again within this one step, without end.
    const IUnitsRegistry::Enemies& enemies = Units().GetActiveEnemies();
    const std::size_t present = enemies.size();
    for (std::size_t index = 0; index < present; ++index) {
        EnemyBaseController& enemy = *enemies[index];
        if (enemy.IsTargetTeleporting()) {
            continue;
        }
        const float gap = engine::Vector2::Distance(enemy.GetNode().GetPosition().XY(), centre) - enemy.CollisionRadius() - _radius;
        if (gap <= 0.0f) {
            enemy.Teleport();
        }
    }
    if (_timer >= _duration) {
        SetActive(false);
        InvokeFinishEvent();
    }
}

} // namespace gridhold
