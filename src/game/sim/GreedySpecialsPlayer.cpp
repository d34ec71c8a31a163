/*
 * Chooses what special the bot should use at one look at the battle, taps its button and hands
 * back the tile the caller has to tap next. Each look first turns the enemies' movement since the
 * last one into velocities, and the aiming code extends those to the moment a bomb or plane
 * strikes. Candidate tiles are scored by how many forecast positions they cover. Abilities are
 * tried before boosters. The chosen button stays pending between calls, so Finish belongs after
 * the caller's tap and before the next Prepare.
 */
#include "game/sim/GreedySpecialsPlayer.h"

#include "content/abilities/AirStrike.h"
#include "content/abilities/Bomb.h"
#include "content/abilities/Booster.h"
#include "content/abilities/EMPBomb.h"
#include "content/abilities/Teleport.h"
#include "engine/scene/Node.h"
#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/map/Map.h"
#include "game/map/TileController.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/BoosterButton.h"
#include "engine/ui/UiButton.h"
#include "game/ui/TapElement.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/world/IUnitsPool.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <algorithm>
#include <limits>

namespace gridhold {

using engine::Vector2;

namespace {

bool IsPlayable(const EnemyBaseController& enemy)
{
    return enemy.IsTargetAlive() && !enemy.IsTargetTeleporting();
}

// The edge matters for an enemy exactly at the range: with range 2, one at distance 2.0 counts
// only when edgeIncluded is true. The EMP ability and the booster bombs include the edge, while
// the bomb ability and the air strike leave it out.
int CountWithin(const std::vector<Vector2>& points, float range, bool edgeIncluded, Vector2 centre)
{
    return static_cast<int>(std::count_if(points.begin(), points.end(), [&](Vector2 point) {
        const float distance = Vector2::Distance(point, centre);
        return edgeIncluded ? distance <= range : distance < range;
    }));
}

} // namespace

TileController* GreedySpecialsPlayer::Prepare(double gameTime, int lives)
{
    // Has to come before any choice, because forecasts are built from this look's table. It also
    // runs when nothing gets fired, so the next look has a recent position to measure from.
    Watch(gameTime);
    TileController* tile = PrepareAbility();
    return tile != nullptr ? tile : PrepareBooster(gameTime, lives);
}

bool GreedySpecialsPlayer::IsApplied() const
{
    // With nothing pending this is true, so it tells something only after Prepare has returned a
    // tile.
    return (_pendingAbility == nullptr || !_pendingAbility->IsSelected())
        && (_pendingBooster == nullptr || !_pendingBooster->IsSelected());
}

void GreedySpecialsPlayer::Finish()
{
    // Both kinds are checked, since one Prepare can leave both pending: an ability whose tap did
    // not select it yields null, and the boosters are then tried in the same look.
    if (_pendingAbility != nullptr && _pendingAbility->IsSelected()) {
        TapElement(_pendingAbility->Button());
    }
    if (_pendingBooster != nullptr && _pendingBooster->IsSelected()) {
        TapElement(_pendingBooster->Button());
    }
    _pendingAbility = nullptr;
    _pendingBooster = nullptr;
}

void GreedySpecialsPlayer::Watch(double gameTime)
{
    // Two looks at the same game time give zero here. The division below is then skipped and the
    // enemies stay untracked, which keeps them out of forecasts until a later look.
    const auto elapsed = static_cast<float>(gameTime - _lastLook);
    _lastLook = gameTime;
    // The last look's table is refilled in place: its buckets stay, nothing is allocated anew.
    std::unordered_map<const EnemyBaseController*, Sighting>& seen = _previousSeen;
    seen.clear();
    const auto look = [&](const IUnitsRegistry::Enemies& enemies) {
        for (const EnemyBaseController* enemy : enemies) {
            const Vector2 position = enemy->GetNode().GetPosition().XY();
            Sighting sighting {enemy, position};
            const auto before = _seen.find(enemy);
            // A jump further than any enemy goes is a pooled object that came back elsewhere.
            if (before != _seen.end() && elapsed > 0.0f && Vector2::Distance(before->second.Position, position) < MaxSighting) {
                // An enemy that moved 0.5 units in 0.25 seconds gets a velocity of 2 units per
                // second.
                sighting.Velocity = (position - before->second.Position) / elapsed;
                sighting.Tracked = true;
            }
            seen.emplace(enemy, sighting);
        }
    };
    look(_world.Units().GetActiveEnemies());
    look(_world.Units().GetActiveAirEnemies());
    // The table just filled becomes the current one. Enemies no longer active were not copied into
    // it, so an enemy that returns after missing a look starts untracked.
    std::swap(_seen, _previousSeen);
}

// Finds the button by the dynamic type of its ability, and hands that ability back through the
// argument. The argument is meaningful only when a button is returned: after a null result it
// holds whatever the last cast gave, which may be an ability that is not ready.
template <typename TAbility>
AbilityButton* GreedySpecialsPlayer::ReadyAbility(const TAbility*& ability) const
{
    for (AbilityButton* button : _panels.AbilityButtons()) {
        ability = dynamic_cast<const TAbility*>(&button->TargetAbility());
        if (ability != nullptr && button->IsReady() && button->IsEnabled()) {
            return button;
        }
    }
    return nullptr;
}

BoosterButton* GreedySpecialsPlayer::OwnedBooster(BoosterKind kind) const
{
    if (!_panels.IsPanelButtonShown()) {
        return nullptr;
    }
    for (BoosterButton* button : _panels.BoosterButtons()) {
        if (button->TargetBooster().Controller().Kind == kind && button->IsReady()) {
            return button;
        }
    }
    return nullptr;
}

// Tries teleport, EMP, bomb and air strike in that order. The first one with a worthwhile target
// ends the search, even if its button then fails to become selected.
TileController* GreedySpecialsPlayer::PrepareAbility()
{
    AbilitySpecsCatalog& specs = _world.Pool()->GetAbilitySpecs();
    const Teleport* teleport = nullptr;
    if (AbilityButton* button = ReadyAbility(teleport)) {
        // Aircraft are left out, so an aircraft close to the base does not set off the teleport.
        const EnemyBaseController* lead = LeadEnemy(false);
        if (lead != nullptr && lead->DistanceToBase() < TeleportDistance) {
            TileController* tile = _map.GetTile(lead->GetNode().GetPosition().XY());
            if (tile != nullptr && tile->Type() == TileType::Road && _inSight(tile->Position())) {
                return Select(*button, tile->Position());
            }
        }
    }
    const EMPBomb* empBomb = nullptr;
    if (AbilityButton* button = ReadyAbility(empBomb)) {
        const EMPBombSpecs& emp = specs.CachedSpecs(*empBomb);
        std::vector<Sighting> shielded = Foresee(false, emp.Timer);
        // Positions are those forecast for the end of the fuse, but the shield is tested as it is
        // now. One shielded enemy in range is enough.
        std::erase_if(shielded, [](const Sighting& sighting) { return !sighting.Enemy->HasActiveShield(); });
        if (const auto tile = BestBombTile(shielded, emp.Range, true, 1)) {
            return Select(*button, *tile);
        }
    }
    const Bomb* bomb = nullptr;
    if (AbilityButton* button = ReadyAbility(bomb)) {
        const BombSpecs& values = specs.CachedSpecs(*bomb);
        if (const auto tile = BestBombTile(Foresee(false, values.Timer), values.Range, false, MinimumCrowd)) {
            return Select(*button, *tile);
        }
    }
    const AirStrike* airStrike = nullptr;
    if (AbilityButton* button = ReadyAbility(airStrike)) {
        const float range = specs.CachedSpecs(*airStrike).Range;
        // The flight is timed from one unit before the border. With the border at 0 and a speed of
        // 3, the column at x = 5 is reached after (5 + 1) / 3 = 2 seconds.
        const float start = _map.Borders().x - 1.0f;
        // The plane reaches a column later the further right it lies.
        std::vector<std::pair<float, std::vector<Vector2>>> columns;
        // Forecasts once per column and reuses the result for the other tiles with the same x.
        // Adding a column may move the stored vectors, so a returned reference must not be kept
        // past the next call; the scoring below uses it up within one tile.
        const auto sightingsAt = [&](float x) -> const std::vector<Vector2>& {
            for (const auto& [column, points] : columns) {
                if (column == x) {
                    return points;
                }
            }
            std::vector<Vector2> points;
            for (const Sighting& sighting : Foresee(false, (x - start) / airStrike->PlaneSpeed())) {
                points.push_back(sighting.Position);
            }
            return columns.emplace_back(x, std::move(points)).second;
        };
        const auto tile = BestTile(false, MinimumCrowd, [&](const TileController& candidate) {
            const std::vector<Vector2>& points = sightingsAt(candidate.Position().x);
            // Counts hits rather than enemies: one enemy within range of two drop points adds two
            // towards the minimum.
            int hits = 0;
            for (const Vector2 offset : airStrike->BombDropPoints()) {
                hits += CountWithin(points, range, false, candidate.Position() + offset);
            }
            return hits;
        });
        if (tile) {
            return Select(*button, *tile);
        }
    }
    return nullptr;
}

TileController* GreedySpecialsPlayer::PrepareBooster(double gameTime, int lives)
{
    // Aircraft count here. The emergency begins when the path left is shorter than the lead enemy
    // covers in EmergencySeconds: at speed 0.5 that is under 2 units. At speed 0 the limit is 0,
    // which no remaining distance falls below.
    const EnemyBaseController* lead = LeadEnemy(true);
    // A frozen enemy takes no lives.
    if (lead == nullptr || lead->DistanceToBase() >= EmergencySeconds * lead->RealSpeed()) {
        return nullptr;
    }
    // One bomb at a time: the next waits until the last one has gone off.
    for (const BoosterKind kind : {BoosterKind::Bomb, BoosterKind::EMPBomb}) {
        if (BoosterButton* button = gameTime >= _bombsBusyUntil ? OwnedBooster(kind) : nullptr) {
            const BoosterControllerConfig& config = button->TargetBooster().Controller();
            // Only the plain bomb's forecast includes aircraft. If the lead is an aircraft, the
            // EMP search finds no sighting of it, the aimed list stays empty and no tile comes
            // back. The same happens for a lead seen only once.
            const std::vector<Sighting> sightings = Foresee(kind == BoosterKind::Bomb, config.Timer);
            const auto isLead = [lead](const Sighting& sighting) { return sighting.Enemy == lead; };
            const auto leadSighting = std::find_if(sightings.begin(), sightings.end(), isLead);
            // Where the lead enemy will be when the bomb goes off.
            std::vector<Sighting> aimed(leadSighting, leadSighting == sightings.end() ? leadSighting : leadSighting + 1);
            // With a single sighting each tile scores 0 or 1, so the first visible road tile in
            // map order that reaches the lead wins, not the nearest one.
            if (const auto tile = BestBombTile(aimed, config.Range, true, 1)) {
                _bombsBusyUntil = gameTime + config.Timer;
                return Select(*button, *tile);
            }
        }
    }
    // Five lives already count as low, six do not.
    if (lives > LowLives) {
        return nullptr;
    }
    for (const BoosterKind kind : {BoosterKind::Lifes, BoosterKind::Money}) {
        if (BoosterButton* button = OwnedBooster(kind)) {
            return Select(*button, lead->GetNode().GetPosition().XY());
        }
    }
    return nullptr;
}

TileController* GreedySpecialsPlayer::Select(AbilityButton& button, Vector2 point)
{
    TileController* tile = _map.GetTile(point);
    if (tile == nullptr || !_inSight(tile->Position())) {
        return nullptr;
    }
    TapElement(button.Button());
    // Noted before the selection is checked, so IsApplied and Finish know about the button
    // whatever the tap did.
    _pendingAbility = &button;
    return button.IsSelected() ? tile : nullptr;
}

TileController* GreedySpecialsPlayer::Select(BoosterButton& button, Vector2 point)
{
    TileController* tile = _map.GetTile(point);
    if (tile == nullptr) {
        return nullptr;
    }
    // True only when this call opened the panel. A panel that was open beforehand is therefore
    // left open if the tile turns out to be hidden.
    const bool opened = !_panels.IsActive() && TapElement(_panels.PanelToggle());
    // The open panel may hide the tile: then nothing is chosen, and a panel opened for it closes.
    if (!_inSight(tile->Position())) {
        if (opened) {
            TapElement(_panels.PanelToggle());
        }
        return nullptr;
    }
    TapElement(button.Button());
    _pendingBooster = &button;
    return button.IsSelected() ? tile : nullptr;
}

// Walks the active lists and looks each enemy up in the table, so pointers to enemies that have
// gone are never followed. Movement is extended in a straight line: from (4, 1) at velocity (-0.5,
// 0), two seconds lead to (3, 1). Bends in the road are not taken into account.
std::vector<GreedySpecialsPlayer::Sighting> GreedySpecialsPlayer::Foresee(bool withAircraft, float seconds) const
{
    std::vector<Sighting> sightings;
    const auto add = [&](const IUnitsRegistry::Enemies& enemies) {
        for (const EnemyBaseController* enemy : enemies) {
            const auto seen = _seen.find(enemy);
            if (IsPlayable(*enemy) && seen != _seen.end() && seen->second.Tracked) {
                Sighting foreseen = seen->second;
                foreseen.Position += foreseen.Velocity * seconds;
                sightings.push_back(foreseen);
            }
        }
    };
    add(_world.Units().GetActiveEnemies());
    if (withAircraft) {
        add(_world.Units().GetActiveAirEnemies());
    }
    return sightings;
}

std::optional<Vector2> GreedySpecialsPlayer::BestTile(bool roadOnly, int minimum,
                                                      const std::function<int(const TileController&)>& score)
{
    std::optional<Vector2> best;
    // Starting one below the minimum lets a single strict comparison enforce both the minimum and
    // the tie rule. With a minimum of 3, the first tile scoring 3 is taken, a later 3 does not
    // replace it, and a 4 does.
    int bestScore = minimum - 1;
    for (TileController* tile : _map.GetAllTiles()) {
        // Without roadOnly any tile type will do, as long as nothing stands on it.
        const bool accepted = roadOnly ? tile->Type() == TileType::Road : tile->GetInnerObject() == nullptr;
        if (!accepted || !_inSight(tile->Position())) {
            continue;
        }
        const int value = score(*tile);
        if (value > bestScore) {
            bestScore = value;
            best = tile->Position();
        }
    }
    return best;
}

std::optional<Vector2> GreedySpecialsPlayer::BestBombTile(const std::vector<Sighting>& sightings, float range,
                                                          bool edgeIncluded, int minimum)
{
    // A tile cannot cover more enemies than were sighted, so with too few of them the map need not
    // be scanned.
    if (static_cast<int>(sightings.size()) < minimum) {
        return std::nullopt;
    }
    std::vector<Vector2> points;
    points.reserve(sightings.size());
    for (const Sighting& sighting : sightings) {
        points.push_back(sighting.Position);
    }
    return BestTile(true, minimum,
                    [&](const TileController& tile) { return CountWithin(points, range, edgeIncluded, tile.Position()); });
}

// Picks the playable enemy with the shortest path left. On equal distances the one listed first
// stays, and ground enemies are considered before aircraft.
const EnemyBaseController* GreedySpecialsPlayer::LeadEnemy(bool withAircraft) const
{
    const EnemyBaseController* lead = nullptr;
    float least = std::numeric_limits<float>::max();
    const auto consider = [&](const IUnitsRegistry::Enemies& enemies) {
        for (const EnemyBaseController* enemy : enemies) {
            if (IsPlayable(*enemy) && enemy->DistanceToBase() < least) {
                least = enemy->DistanceToBase();
                lead = enemy;
            }
        }
    };
    consider(_world.Units().GetActiveEnemies());
    if (withAircraft) {
        consider(_world.Units().GetActiveAirEnemies());
    }
    return lead;
}

} // namespace gridhold
