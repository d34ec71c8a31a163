#pragma once

#include "content/Enums.h"
#include "engine/core/Vector.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gridhold {

class AbilityButton;
class AbilityPanels;
class BoosterButton;
class EnemyBaseController;
class Map;
class TileController;
class LevelWorld;

// How the greedy bot fires its abilities and boosters: it taps their buttons, then the map, as a
// player does, seeing what a player sees (enemies move on as they were seen moving, so
// a bomb is laid where they will be when it goes off). An ability goes off as soon as it is ready
// and worth it: the teleport on the road before the base once an enemy comes close, the EMP on
// shielded enemies, the bomb where the most enemies will bunch on the road, the air strike
// across the busiest row. Boosters are kept for emergencies: when an enemy is about to reach the
// base, the bombs go where it will be, then lives and money once lives run low. Every choice is
// deterministic: ties go to the first tile in the map's order.
class GreedySpecialsPlayer {
public:
    // Enemies that make a bomb or an air strike worth it.
    static constexpr int MinimumCrowd = 3;
    // Remaining path, in world units, at which the teleport goes off.
    static constexpr float TeleportDistance = 3.0f;
    // Seconds before an enemy reaches the base at which it is about to take lives.
    static constexpr float EmergencySeconds = 4.0f;
    // Lives at which the lives and money boosters are used in an emergency.
    static constexpr int LowLives = 5;
    // Further than this between two looks is not one enemy's move.
    static constexpr float MaxSighting = 2.0f;

    // The ranges and fuses of the abilities come from the pool's statistics, as the research
    // screen shows them.
    // Whether a point of the map can be tapped now (it lies on screen, not under the interface).
    using SightTest = std::function<bool(engine::Vector2)>;

    GreedySpecialsPlayer(AbilityPanels& panels, Map& map, LevelWorld& world, SightTest inSight)
        : _panels(panels), _map(map), _world(world), _inSight(std::move(inSight))
    {
    }

    // Each time the bot looks at the battle, with the game time and the lives the HUD shows: the
    // best use there is gets its button tapped (the booster panel opened first), and its tile is
    // returned for the bot to tap. Null when nothing is worth it now.
    TileController* Prepare(double gameTime, int lives);
    // Whether the ability or booster selected last took its tap: its button no longer shows it
    // selected.
    bool IsApplied() const;
    // The bot is done with the tap. A tile refused leaves the ability or booster selected, so its
    // button is tapped again: no selection may swallow the bot's next tap.
    void Finish();

private:
    struct Sighting {
        const EnemyBaseController* Enemy;
        engine::Vector2 Position;
        // World units per second, known once the enemy was seen twice.
        engine::Vector2 Velocity {};
        bool Tracked = false;
    };

    TileController* PrepareAbility();
    TileController* PrepareBooster(double gameTime, int lives);
    // Taps the button; the tile when the tap selected it.
    TileController* Select(AbilityButton& button, engine::Vector2 point);
    TileController* Select(BoosterButton& button, engine::Vector2 point);
    template <typename TAbility>
    AbilityButton* ReadyAbility(const TAbility*& ability) const;
    BoosterButton* OwnedBooster(BoosterKind kind) const;

    // Notes how far every enemy moved since the last look.
    void Watch(double gameTime);
    // Where every enemy will stand after that many seconds, moving on as it was seen moving.
    std::vector<Sighting> Foresee(bool withAircraft, float seconds) const;
    // The centre of the tile with the best score, or none when no score reaches the minimum.
    std::optional<engine::Vector2> BestTile(bool roadOnly, int minimum,
                                            const std::function<int(const TileController&)>& score);
    // The road tile with the most of the sighted enemies within the range, the edge included or
    // not.
    std::optional<engine::Vector2> BestBombTile(const std::vector<Sighting>& sightings, float range, bool edgeIncluded,
                                                int minimum);
    // The surface enemy with the least path left, or none.
    const EnemyBaseController* LeadEnemy(bool withAircraft) const;

    AbilityPanels& _panels;
    Map& _map;
    LevelWorld& _world;
    SightTest _inSight;
    AbilityButton* _pendingAbility = nullptr;
    BoosterButton* _pendingBooster = nullptr;
    double _lastLook = 0.0;
    double _bombsBusyUntil = 0.0;
    // Where each enemy was at the last look and how fast it went since.
    std::unordered_map<const EnemyBaseController*, Sighting> _seen;
    // The look before, whose storage the next look reuses.
    std::unordered_map<const EnemyBaseController*, Sighting> _previousSeen;
};

} // namespace gridhold
