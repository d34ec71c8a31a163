#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiInspector.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace gridhold {

class EnemyBaseController;
struct SimulationFrame;

// What must hold in a level whatever a player taps: money never negative, lives from 0 to the
// level's own and those boosters gave, every enemy on the path it follows, the registry listing only units in play (each once) and no enemy in play left
// out of it for long, and no menu left open without a way out. One checker follows one level from
// its first frame.
class MonkeyInvariants {
public:
    // An enemy may join the registry a moment after it appears (a delayed spawn); longer than
    // this it is lost to the towers.
    static constexpr double UnlistedEnemyGraceSeconds = 30.0;
    // A menu takes presses once it has faded in; longer than this without a button it traps the player.
    static constexpr double MenuWithoutWayOutSeconds = 5.0;
    // The rules walk an enemy, aircraft and ships too, along the straight stretches between its
    // path's samples from the path's start (spawns, teleported copies and dropped troops start
    // there; units left by a wreck start where it fell, on the same path; arrivals stop on the
    // last sample), and nothing pushes one aside. So an enemy in play lies on its path up to
    // rounding; farther than this share of a cell it has left it.
    static constexpr float OffPathToleranceCells = 0.05f;

    // The battlefield's cells, towers and map objects, as the game lists them for the inspector.
    static bool IsOnBattlefield(const engine::UiInspectorEntry& entry) { return entry.Path.starts_with("Battlefield/"); }

    // Empty when everything holds; otherwise what broke. `screen` is what the inspector lists now.
    std::string Check(const SimulationFrame& frame, const std::vector<engine::UiInspectorEntry>& screen);

private:
    std::string CheckAccount(const SimulationFrame& frame);
    std::string CheckEnemies(const SimulationFrame& frame);
    std::string CheckTowers(const SimulationFrame& frame) const;
    std::string CheckMenus(const SimulationFrame& frame, const std::vector<engine::UiInspectorEntry>& screen);

    // The level's lives and those lives boosters have given since; -1 before the first check.
    int _mostLives = -1;
    engine::Subscription _boosterLives;
    // Since when (unscaled seconds) each enemy in play has been missing from the registry.
    std::unordered_map<const EnemyBaseController*, double> _unlistedSince;
    // Since when a menu has been open with nothing to press; negative while there is a way out.
    double _trappedSince = -1.0;
};

} // namespace gridhold
