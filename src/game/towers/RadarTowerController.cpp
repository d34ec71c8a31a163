/*
 * Extends the range of gun, laser and Tesla towers within the radar's reach. Respawn scans the
 * active ground and air towers, applies one shared range effect to those covered, then follows the
 * pool's spawn and despawn events to keep the list current. Despawn takes the effect back and
 * drops both subscriptions. The list records which towers hold the effect, so list and effect must
 * change together.
 */
#include "game/towers/RadarTowerController.h"

#include "engine/scene/Node.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/LaserTowerController.h"
#include "game/towers/TeslaTowerController.h"
#include "game/world/IUnitsPool.h"
#include "game/world/IUnitsRegistry.h"

#include <algorithm>

namespace gridhold {

namespace {

// A radar usually covers a handful of towers.
constexpr std::size_t BoostedTowersCapacity = 16;

} // namespace

void RadarTowerController::CreateParts()
{
    _towers.reserve(BoostedTowersCapacity);
}

void RadarTowerController::ApplyTowerSpecs()
{
    const RadarTowerLevelSpecs& specs = CurrentSpecs();
    _health = specs.Health;
    SetRange(specs.Range);
    _rangeMultiplier = specs.RangeMultiplier();
    _rangeEffect.SetRangeMultiplier(_rangeMultiplier);
}

void RadarTowerController::Respawn()
{
    TowerKindController::Respawn();
    UpdateTowersList();
    ApplyEffectToTowers();
    // The check on the live subscription keeps a second Respawn from subscribing again and
    // handling each event twice.
    if (_unitsPool != nullptr && !_towerSpawned.IsActive()) {
        _towerSpawned = _unitsPool->OnTowerSpawned.Subscribe([this](TowerBaseController& tower) { AddNewTower(tower); });
        _towerDespawned = _unitsPool->OnTowerDespawned.Subscribe([this](TowerBaseController& tower) { RemoveTower(tower); });
    }
}

void RadarTowerController::Despawn()
{
    // Must run before the list is cleared, since the list is the only record of which towers to
    // take the effect from.
    RemoveEffectFromTowers();
    _towers.clear();
    _towerSpawned.Reset();
    _towerDespawned.Reset();
}

void RadarTowerController::OnUpgraded()
{
    // The listed towers keep the effect, whose multiplier has just grown; a new list with the
    // longer range recomputes each one's boost.
    _towers.clear();
    UpdateTowersList();
    ApplyEffectToTowers();
}

bool RadarTowerController::IsBoostable(const TowerBaseController& tower)
{
    return dynamic_cast<const GunTowerController*>(&tower) != nullptr
        || dynamic_cast<const LaserTowerController*>(&tower) != nullptr
        || dynamic_cast<const TeslaTowerController*>(&tower) != nullptr;
}

bool RadarTowerController::Covers(const TowerBaseController& tower) const
{
    const float distance = engine::Vector3::Distance(tower.CachedNode().GetPosition(), CachedNode().GetPosition());
    // Measures to the tower's edge, not its centre: at distance 5.5 with radius 1, a range of 5
    // covers it, because 4.5 is within reach.
    return distance - tower.EffectorRadius() <= Range();
}

// Appends without looking for duplicates, so the list has to be empty beforehand; Despawn and
// OnUpgraded both clear it.
void RadarTowerController::UpdateTowersList()
{
    for (const IUnitsRegistry::Towers* towers : {&Units().GetActiveGroundTowers(), &Units().GetActiveAirTowers()}) {
        for (TowerBaseController* tower : *towers) {
            if (IsBoostable(*tower) && Covers(*tower)) {
                _towers.push_back(tower);
            }
        }
    }
}

void RadarTowerController::ApplyEffectToTowers()
{
    for (TowerBaseController* tower : _towers) {
        tower->AddEffectAndUpdate(_rangeEffect);
    }
}

void RadarTowerController::RemoveEffectFromTowers()
{
    for (TowerBaseController* tower : _towers) {
        tower->RemoveEffect(_rangeEffect);
    }
}

void RadarTowerController::AddNewTower(TowerBaseController& tower)
{
    // The search keeps a tower that the scan has already listed from being boosted and stored a
    // second time.
    if (IsBoostable(tower) && Covers(tower) && std::find(_towers.begin(), _towers.end(), &tower) == _towers.end()) {
        tower.AddEffectAndUpdate(_rangeEffect);
        _towers.push_back(&tower);
    }
}

void RadarTowerController::RemoveTower(TowerBaseController& tower)
{
    const auto found = std::find(_towers.begin(), _towers.end(), &tower);
    // The event also reports towers the radar never boosted; those are not in the list and are
    // passed over.
    if (found != _towers.end()) {
        tower.RemoveEffect(_rangeEffect);
        _towers.erase(found);
    }
}

} // namespace gridhold
