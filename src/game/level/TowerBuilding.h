#pragma once

namespace gridhold {

class LevelAccount;
class TargetMarking;
class TileController;
class TowerBaseController;
class Unit;
class UnitsPool;

// The player's building, upgrading and selling of towers, paid from the level's money. A new or
// upgraded ground tower takes up the target the player has marked.
class TowerBuilding {
public:
    TowerBuilding(UnitsPool& pool, LevelAccount& account, const TargetMarking& marking)
        : _pool(pool), _account(account), _marking(marking)
    {
    }

    // Nothing happens without enough money.
    void Build(TileController& tile, const Unit& unit);
    void Upgrade(TowerBaseController& tower);
    void Sell(TowerBaseController& tower, TileController& tile);

private:
    UnitsPool& _pool;
    LevelAccount& _account;
    const TargetMarking& _marking;
};

} // namespace gridhold
