#include "game/sim/MonkeyInvariants.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "content/levels/CampaignLevel.h"
#include "game/abilities/BoostersManager.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/sim/SimulationObserver.h"
#include "game/towers/TowerBaseController.h"
#include "game/ui/GameplayPresentation.h"
#include "game/ui/HeadlessNewEnemyMenu.h"
#include "game/ui/LevelMenus.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"
#include "game/world/MapMetrics.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace gridhold {
namespace {

// Hands one vector through the engine's scenes, so the result spans the level's own scene and the
// shared one.
template <typename T>
std::vector<T*> ActiveComponents(engine::Engine& engine)
{
    std::vector<T*> found;
    engine.GetScenes().ForEachScene([&found](engine::Scene& scene) { scene.FindComponents(found); });
    return found;
}

// Empty when every entry of the lists is one of `active`, and none is listed twice.
template <typename T>
std::string CheckListed(const char* kind, const std::vector<const std::vector<T*>*>& lists, const std::vector<T*>& active)
{
    const std::set<const T*> inPlay(active.begin(), active.end());
    std::set<const T*> listed;
    for (const std::vector<T*>* list : lists) {
        for (const T* unit : *list) {
            if (!inPlay.contains(unit)) {
                return fmt::format("the registry lists {} '{}' that is not in play", kind,
                                   unit->GetSceneObject().GetName());
            }
            // `listed` spans all the lists given, so a unit that stands once in the surface list
            // and once in the air list is also reported as listed twice.
            if (!listed.insert(unit).second) {
                return fmt::format("the registry lists {} '{}' twice", kind, unit->GetSceneObject().GetName());
            }
        }
    }
    return {};
}

// How far `point` lies from the polyline through `points` (a single point counts as one).
float DistanceToPolyline(engine::Vector2 point, const std::vector<PathPoint>& points)
{
    float nearest = engine::Vector2::Distance(point, points.front().Point);
    for (std::size_t index = 1; index < points.size(); ++index) {
        const engine::Vector2 from = points[index - 1].Point;
        const engine::Vector2 stretch = points[index].Point - from;
        const float squared = stretch.SquaredLength();
        const float along = squared > 0.0f ? std::clamp(engine::Vector2::Dot(point - from, stretch) / squared, 0.0f, 1.0f) : 0.0f;
        nearest = std::min(nearest, engine::Vector2::Distance(point, from + stretch * along));
    }
    return nearest;
}

std::string CheckOnPath(const EnemyBaseController& enemy, float tolerance)
{
    const engine::Vector2 position = enemy.GetNode().GetPosition().XY();
    const EnemyPath* path = enemy.Path();
    if (path == nullptr || path->Positions().empty()) {
        return fmt::format("enemy '{}' is in play at ({:.2f}, {:.2f}) with no path to follow", enemy.GetSceneObject().GetName(),
                           position.x, position.y);
    }
    if (const float off = DistanceToPolyline(position, path->Positions()); off > tolerance) {
        return fmt::format("enemy '{}' is {:.3f} units off its path '{}' at ({:.2f}, {:.2f})", enemy.GetSceneObject().GetName(),
                           off, path->GetSceneObject().GetName(), position.x, position.y);
    }
    return {};
}

// CheckMenus looks for a way out only while this is true, so a menu left out here could hold the
// player without being noticed. Victory menus hold the figures they show and count as open while
// these are present.
bool IsAnyMenuShown(const GameplayPresentation& presentation)
{
    return presentation.PauseMenu().IsShown() || presentation.LevelDefeatMenu().IsShown()
        || presentation.MissionFailedMenu().IsShown() || presentation.LevelCompleteMenu().Shown().has_value()
        || presentation.HeroicLevelCompleteMenu().Shown().has_value()
        || presentation.IronLevelCompleteMenu().Shown().has_value() || presentation.NewEnemyMenu().IsShown();
}

} // namespace

std::string MonkeyInvariants::Check(const SimulationFrame& frame, const std::vector<engine::UiInspectorEntry>& screen)
{
    // The braced list runs all four checks, left to right, before the loop reads the first answer.
    // An early breakage therefore doesn't keep the later checks from updating their timers; the
    // order only decides which breakage is reported when there are several.
    for (std::string broken : {CheckAccount(frame), CheckEnemies(frame), CheckTowers(frame), CheckMenus(frame, screen)}) {
        if (!broken.empty()) {
            return broken;
        }
    }
    return {};
}

std::string MonkeyInvariants::CheckAccount(const SimulationFrame& frame)
{
    // The limit is set up on the first check, which must come before a booster can give lives, or
    // those lives would be missing from it. The handler keeps `this`, so the checker has to stay
    // at one address from here on.
    if (_mostLives < 0) {
        const CampaignGameContext& context = frame.World.Context();
        _mostLives = context.GetLevel()->GetLifesCount(context.GetLevelMode());
        if (auto* boosters = frame.Engine.FindComponent<BoostersManager>()) {
            _boosterLives = boosters->LifesBoosterApplied.Subscribe([this](int lives) { _mostLives += lives; });
        }
    }
    if (frame.Play.Money() < 0) {
        return fmt::format("money is negative: {}", frame.Play.Money());
    }
    const int lives = frame.Play.Lifes();
    // The limit grows with boosters but doesn't shrink when lives are lost. With 20 lives at the
    // start and a booster of 5 it is 25, even if only 15 lives were left when the booster was
    // used.
    if (lives < 0 || lives > _mostLives) {
        return fmt::format("lives are {}, outside 0 to {} (the level's and the boosters' lives)", lives, _mostLives);
    }
    return {};
}

std::string MonkeyInvariants::CheckEnemies(const SimulationFrame& frame)
{
    const IUnitsRegistry& units = frame.World.Units();
    const std::vector<EnemyBaseController*> active = ActiveComponents<EnemyBaseController>(frame.Engine);
    if (std::string broken = CheckListed<EnemyBaseController>("enemy", {&units.GetActiveEnemies(), &units.GetActiveAirEnemies()}, active);
        !broken.empty()) {
        return broken;
    }
    const float tolerance = OffPathToleranceCells * std::min(frame.World.Map().TileSize.x, frame.World.Map().TileSize.y);
    const double now = frame.Engine.GetTime().UnscaledTime();
    std::unordered_map<const EnemyBaseController*, double> unlistedSince;
    for (const EnemyBaseController* enemy : active) {
        if (!frame.Pool.IsSpawned(*enemy) || !enemy->IsTargetAlive()) {
            continue;
        }
        if (std::string broken = CheckOnPath(*enemy, tolerance); !broken.empty()) {
            return broken;
        }
        const auto& surface = units.GetActiveEnemies();
        const auto& air = units.GetActiveAirEnemies();
        if (std::find(surface.begin(), surface.end(), enemy) != surface.end()
            || std::find(air.begin(), air.end(), enemy) != air.end()) {
            continue;
        }
        const auto known = _unlistedSince.find(enemy);
        const double since = known != _unlistedSince.end() ? known->second : now;
        if (now - since > UnlistedEnemyGraceSeconds) {
            return fmt::format("enemy '{}' has been in play for {:.0f} s without being in the registry",
                               enemy->GetSceneObject().GetName(), now - since);
        }
        unlistedSince.emplace(enemy, since);
    }
    _unlistedSince = std::move(unlistedSince);
    return {};
}

std::string MonkeyInvariants::CheckTowers(const SimulationFrame& frame) const
{
    // This works in one direction only: a listed tower must be in play, but a tower in play that
    // is missing from both lists isn't reported, unlike an enemy.
    const IUnitsRegistry& units = frame.World.Units();
    return CheckListed<TowerBaseController>("tower", {&units.GetActiveGroundTowers(), &units.GetActiveAirTowers()},
                       ActiveComponents<TowerBaseController>(frame.Engine));
}

std::string MonkeyInvariants::CheckMenus(const SimulationFrame& frame, const std::vector<engine::UiInspectorEntry>& screen)
{
    // The battlefield's cells are listed whatever covers them; only the interface leads out of a menu.
    const bool wayOut = std::any_of(screen.begin(), screen.end(), [](const engine::UiInspectorEntry& entry) {
        return entry.Interactable && !IsOnBattlefield(entry);
    });
    const double now = frame.Engine.GetTime().UnscaledTime();
    // One frame with a way out, or with no menu, restarts the count, so short gaps while a menu
    // fades in don't add up.
    if (!IsAnyMenuShown(frame.Presentation) || wayOut) {
        _trappedSince = -1.0;
        return {};
    }
    // The first trapped frame only starts the clock. If that is second 12, the menu is accepted up
    // to 17 and reported after it.
    if (_trappedSince < 0.0) {
        _trappedSince = now;
    }
    if (now - _trappedSince > MenuWithoutWayOutSeconds) {
        return fmt::format("a menu has been open for {:.0f} s with nothing on screen to press", now - _trappedSince);
    }
    return {};
}

} // namespace gridhold
