/*
 * Flies a plane across the map along the chosen tile's row and drops a bomb at each configured
 * point. ApplyAbilityToTile lays out the route and raises the applied event; UpdateAbility then
 * moves the plane each fixed step, bombs the points it reaches and raises the finish event at the
 * exit. The route is the drop points in config order followed by the exit, so the last point is
 * never bombed.
 */
#include "game/abilities/AirstrikeAbilityController.h"

#include "content/abilities/AirStrike.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/abilities/EnemiesInReach.h"
#include "game/map/Map.h"
#include "game/shell/FXManager.h"
#include "game/shell/FlashingSpriteController.h"
#include "game/shell/SoundManager.h"
#include "game/world/IUnitsPool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gridhold {

using engine::Vector2;

AirstrikeAbilityController::AirstrikeAbilityController(const AirStrike& config, Parts parts)
    : _abilityConfig(config), _parts(std::move(parts))
{
    _flightPoints.reserve(config.BombDropPoints().size() + 1);
}

void AirstrikeAbilityController::InitOnCreate()
{
    AbilityBaseController::InitOnCreate();
    // Copied once at creation, so specs prepared later do not reach this object.
    const AirStrikeSpecs& specs = _unitsPool->GetAbilitySpecs().CachedSpecs(_abilityConfig);
    _damage = specs.Damage;
    _range = specs.Range;
    _speed = _abilityConfig.PlaneSpeed();
    _explosionSound = GetEngine().GetAudio().LoadClip(_parts.ExplosionSound);
}

void AirstrikeAbilityController::Respawn()
{
    SetActive(false);
    _parts.AirPlane->SetActive(false);
}

bool AirstrikeAbilityController::ApplyAbilityToTile(TileController& tile)
{
    // An occupied tile is refused before anything changes, so the ability stays selected for
    // another try.
    if (tile.GetInnerObject() != nullptr) {
        return false;
    }
    SetActive(true);
    HighlightRoad(false);
    const Vector2 centre = tile.Position();
    _parts.AirPlane->SetActive(true);
    _parts.TargetPoint->GetSceneObject().SetActive(true);
    _parts.TargetPoint->GetNode().SetPosition(engine::Vector3(centre));

    const Rectangle borders = _map != nullptr ? _map->Borders() : Rectangle {};
    // The plane enters and leaves one unit outside the map: with borders from 0 to 10 and a tile
    // at y 4, it flies from (-1, 4) to (11, 4).
    const Vector2 start {borders.x - 1.0f, centre.y};
    const Vector2 finish {borders.XMax() + 1.0f, centre.y};
    _flightPoints.clear();
    for (const Vector2 offset : _abilityConfig.BombDropPoints()) {
        _flightPoints.push_back(centre + offset);
    }
    _flightPoints.push_back(finish);
    _pointIndex = 0;

    engine::Node& plane = _parts.AirPlane->GetNode();
    plane.SetPosition(engine::Vector3(start));
    // The picture points up at rest.
    const Vector2 direction = finish - start;
    // Flying right, direction is (12, 0), and atan2(-12, 0) gives -90 degrees, a quarter turn
    // clockwise from up.
    plane.SetRotation(std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>);
    InvokeAppliedEvent();
    return true;
}

void AirstrikeAbilityController::UpdateAbility()
{
    if (!IsActive()) {
        return;
    }
    const float travel = _speed * GetTime().FixedDeltaTime();
    const Vector2 reached = _flightPoints[_pointIndex];
    // Measured before the move, because the leftover travel depends on it. With travel 0.5 and 0.2
    // remaining, the plane bombs the point and goes 0.3 further.
    const float remaining = Vector2::Distance(PlanePosition(), reached);
    MovePlaneTowards(reached, travel);
    // Compares a squared distance, so ArrivalEpsilon is in squared units.
    if ((PlanePosition() - reached).SquaredLength() >= ArrivalEpsilon) {
        return;
    }
    ++_pointIndex;
    if (_pointIndex < _flightPoints.size()) {
        DropBomb(reached);
        // True after the last drop: three drop points make a route of four, and the index is then
        // 3.
        if (_pointIndex + 1 == _flightPoints.size()) {
            _parts.TargetPoint->Hide();
        }
        // What is left of this step's travel carries the plane on, so its speed stays exact.
        MovePlaneTowards(_flightPoints[_pointIndex], travel - remaining);
    } else {
        // Cleared before the event, since its listener returns the object to the pool.
        SetActive(false);
        InvokeFinishEvent();
    }
}

Vector2 AirstrikeAbilityController::PlanePosition() const
{
    return _parts.AirPlane->GetNode().GetPosition().XY();
}

void AirstrikeAbilityController::MovePlaneTowards(Vector2 target, float distance)
{
    const Vector2 position = PlanePosition();
    const float remaining = Vector2::Distance(position, target);
    // Reaching or passing the target lands exactly on it. The clamp to zero stops a slightly
    // negative leftover, possible when arrival is counted just short of a point, from pulling the
    // plane back.
    const Vector2 next = distance >= remaining ? target : position + (target - position) * (std::max(distance, 0.0f) / remaining);
    _parts.AirPlane->GetNode().SetPosition(engine::Vector3(next));
}

// Each bomb searches the active enemies afresh, so one standing in two blasts is hit twice.
// Enemies exactly at the range are spared.
void AirstrikeAbilityController::DropBomb(Vector2 point)
{
    EnemiesInReach::ForEach(Units().GetActiveEnemies(), point, _range, EnemiesInReach::Edge::Excluded,
                            [this](EnemyBaseController& enemy) { enemy.TakeDamage(_damage, DamageType::Firearm, false); });
    if (FXManager* effects = Effects()) {
        effects->EmitCount(ExplosionEffect, engine::Vector3(point), ExplosionParticles);
    }
    _soundManager->PlaySFX(_explosionSound);
}

} // namespace gridhold
