#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/input/HeadlessInputSource.h"
#include "game/sim/GreedySpecialsPlayer.h"

#include <optional>
#include <cstddef>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gridhold::engine {
class Camera;
class UiCanvas;
class Engine;
} // namespace gridhold::engine

namespace gridhold {

class BaseFacility;
class Gameplay;
class GameplayPresentation;
class Map;
class MapObject;
class TileController;
class TowerBaseController;
class Unit;
class LevelWorld;
class UnitsPool;

// The reference player of the simulator. It plays only as a person would: it taps cells on the
// screen, taps a tower's button in the placement cloud or the upgrade button in the details
// cloud, and taps map objects to mark them, and it reads only what the screen shows (money, the
// map and what stands on it, the enemies in sight, the HUD's warnings, the menus' prices and
// ranges). While its cloud scales in it holds the battle with the pause button, so choosing
// costs it no time of the battle.
//
// Its plan is greedy and deterministic: each new tower goes on the free cell whose range covers
// the most of the enemies' lanes (the road, and wherever enemies have been seen moving), in a
// fixed rotation of ground kinds; aircraft (seen, or announced by the HUD)
// call for anti-air towers where the planes fly, or next to the base before any is seen; an
// upgrade the details cloud offers is bought whenever the money allows once the first towers
// stand; only the towers the placement cloud offers are built; map objects are
// marked as targets once a tower reaches them. Abilities and boosters go first when one is worth
// using (GreedySpecialsPlayer).
class GreedyBot {
public:
    static constexpr const char* Name = "greedy";

    GreedyBot(engine::Engine& engine, GameplayPresentation& presentation);
    ~GreedyBot();
    GreedyBot(const GreedyBot&) = delete;
    GreedyBot& operator=(const GreedyBot&) = delete;

    // Looks and acts before each frame.
    void Act();

private:
    using Cell = std::pair<int, int>;
    enum class Step { Idle, Pressing, Waiting };
    enum class Intent { Build, Upgrade, Mark, Special };
    // The ground kinds, in the order that wins a tie.
    enum class GroundKind { Gun, Laser, Tesla, Freeze, Radar };

    // Cells seen so far, in order (the coverage sums run over them in that order), with a flag per
    // cell of the map's area, so that an enemy seen again on a known cell, as every enemy is
    // nearly every frame, costs no search.
    class SeenCells {
    public:
        void Cover(const engine::Rect& area);
        void Insert(Cell cell);
        const std::set<Cell>& Cells() const { return _cells; }

    private:
        std::set<Cell> _cells;
        std::vector<char> _flags;
        int _left = 0;
        int _bottom = 0;
        int _width = 0;
        int _height = 0;
    };

    struct Action {
        Intent What = Intent::Build;
        TileController* Cell = nullptr;
        const Unit* Tower = nullptr;
    };

    bool FindLevel();
    void Observe();
    bool Decide(Action& action);
    bool ChooseBuild(Action& action);
    bool ChooseUpgrade(Action& action);
    bool ChooseMark(Action& action);
    void FollowUp();
    // The cloud the bot's action opened is open.
    bool IsOwnCloudOpen() const;
    // Taps the choice in the bot's open cloud once it has scaled in, holding the battle meanwhile;
    // false while it is still scaling in.
    bool ChooseInCloud();

    static bool IsKind(const Unit& unit, GroundKind kind);
    const Unit* NextTower() const;
    // The share of the ground towers a kind should have now.
    float Share(GroundKind kind, int groundTowers) const;
    int GroundTowerCount() const;
    float Coverage(const Unit& unit, const TileController& cell) const;
    float LaneCoverage(engine::Vector2 centre, float range) const;
    float FlightCoverage(engine::Vector2 centre, float range) const;
    float BoostCoverage(engine::Vector2 centre, float range) const;
    float CellsInRange(const std::set<Cell>& cells, engine::Vector2 centre, float range, bool air) const;
    engine::Vector2 BasePosition() const;
    // The point of the map is on screen and not under the interface.
    bool IsInSight(engine::Vector2 point);
    // The towers standing, in the map's order of their cells.
    const std::vector<const TowerBaseController*>& Towers() const { return _towerList; }
    void TowerBuilt(const TowerBaseController& tower, const TileController& cell);
    void TowerSold(const TowerBaseController& tower);
    int CountTowers(const Unit& unit) const;
    bool IsCoveredByTower(const MapObject& mapObject) const;

    engine::Engine& _engine;
    GameplayPresentation& _presentation;
    engine::HeadlessInputSource _input;
    Gameplay* _gameplay = nullptr;
    Map* _map = nullptr;
    UnitsPool* _pool = nullptr;
    LevelWorld* _world = nullptr;
    engine::Camera* _camera = nullptr;
    BaseFacility* _base = nullptr;
    std::optional<GreedySpecialsPlayer> _specials;

    struct PlacedTower {
        std::size_t CellIndex = 0;
        const TowerBaseController* Tower = nullptr;
    };
    // Each cell's place in the map's order.
    std::unordered_map<const TileController*, std::size_t> _cellIndex;
    std::vector<PlacedTower> _towers;
    std::vector<const TowerBaseController*> _towerList;
    engine::SubscriptionSet _towerEvents;

    // The cells of the surface lanes: the road from the start, then every cell an enemy has been
    // seen on (rivers have no road).
    SeenCells _laneCells;
    // The cells aircraft have been seen over.
    SeenCells _flightCells;
    std::set<const MapObject*> _marked;
    bool _aircraftAnnounced = false;
    bool _armourSeen = false;
    bool _shieldsSeen = false;
    bool _crowdsSeen = false;
    long long _nextThink = 0;
    // The step the first enemy came into sight; -1 before.
    long long _firstSighting = -1;
    Step _step = Step::Idle;
    Action _action;
    int _waitedFrames = 0;
    // The level's interface, and the screen rects of it that take taps, as seen at a think.
    std::vector<engine::UiCanvas*> _canvases;
    std::vector<engine::Rect> _covered;
    long long _coveredThink = -1;
    bool _coveredWithPanel = false;
    // The bot paused the battle to choose in a cloud, and resumes it when done.
    bool _holdingBattle = false;
};

} // namespace gridhold
