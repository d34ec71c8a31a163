#pragma once

#include "engine/core/Event.h"
#include "game/towers/TowerRules.h"

namespace gridhold {

class LevelAccount;
class TargetMarking;
class TileController;
class TowerBaseController;
class Unit;
class UnitsPool;

// The player's building, upgrading and selling of towers, paid from the level's money, within
// what the level's tower rules allow. A new or upgraded ground tower takes up the target the
// player has marked.
class TowerBuilding {
public:
    // Raised once the action is done and paid: the tower (at its new level) and its cell.
    struct Events {
        engine::Event<const TowerBaseController&, const TileController&>& Built;
        engine::Event<const TowerBaseController&, const TileController&>& Upgraded;
        // Raised before the tower goes back to its pool.
        engine::Event<const TowerBaseController&, const TileController&>& Sold;
    };

    TowerBuilding(UnitsPool& pool, LevelAccount& account, const TargetMarking& marking, Events events)
        : _pool(pool), _account(account), _marking(marking), _events(events)
    {
    }

    // Set when the level starts; until then nothing can be built.
    void SetRules(const TowerRules& rules) { _rules = rules; }

    // Nothing happens without enough money or beyond what the rules allow.
    void Build(TileController& tile, const Unit& unit);
    void Upgrade(TowerBaseController& tower, TileController& tile);
    void Sell(TowerBaseController& tower, TileController& tile);

private:
    UnitsPool& _pool;
    LevelAccount& _account;
    const TargetMarking& _marking;
    Events _events;
    TowerRules _rules;
};

} // namespace gridhold
