/*
 * Carries out the player's tower orders against the level's money. Building and upgrading first
 * check the rules and the price, then charge, change the tower and raise their event last; selling
 * has no such check. Marked targets come from the target marking, which is only read here.
 */
#include "game/level/TowerBuilding.h"

#include "content/units/Unit.h"
#include "game/level/LevelAccount.h"
#include "game/level/TargetMarking.h"
#include "game/level/UnitsPool.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"
#include "game/units/UnitSpecsCatalog.h"

namespace gridhold {

void TowerBuilding::Build(TileController& tile, const Unit& unit)
{
    const int price = _pool.GetUnitSpecs().BuildPrice(unit);
    if (!_rules.CanBuild(unit) || !_account.CanAfford(price)) {
        return;
    }
    const engine::Vector2 centre = tile.Position();
    TowerBaseController* tower = _pool.SpawnTower(unit.Template(), {centre.x, centre.y, 0.0f});
    // The pool has logged why; the player keeps the money and the cell stays free.
    if (tower == nullptr) {
        return;
    }
    _account.Spend(price);
    // The tower gets its cell, tile effect and target before Built is raised, so listeners meet it
    // fully set up.
    tile.SetInnerObject(tower);
    tower->ApplyTileEffect(tile.Type());
    ITarget* target = _marking.CurrentTarget();
    if (unit.TargetEnemyType() == EnemyType::Ground && target != nullptr) {
        tower->SetObjectToKill(target);
    }
    _events.Built.Raise(*tower, tile);
}

void TowerBuilding::Upgrade(TowerBaseController& tower, TileController& tile)
{
    // The price is read once before the upgrade, so the amount charged is the one that was
    // checked.
    const int price = tower.CurrentUpgradePrice();
    if (_rules.OfferUpgrade(tower) != TowerRules::UpgradeOffer::Available || !_account.CanAfford(price)) {
        return;
    }
    _account.Spend(price);
    tower.UpgradeTower();
    MapObject* selectedMapObject = _marking.SelectedMapObject();
    if (selectedMapObject != nullptr && tower.TargetEnemyType() == EnemyType::Ground) {
        tower.SetObjectToKill(selectedMapObject);
    }
    _events.Upgraded.Raise(tower, tile);
}

void TowerBuilding::Sell(TowerBaseController& tower, TileController& tile)
{
    _account.Earn(tower.SellPrice());
    // The cell is freed before the event, so listeners find it empty. The tower is despawned last
    // because they still receive a reference to it.
    tile.ClearInnerObject();
    _events.Sold.Raise(tower, tile);
    _pool.DespawnTower(tower);
}

} // namespace gridhold
