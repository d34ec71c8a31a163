/*
 * Measures how long the software renderer takes to draw a crowded level. BusyLevel builds the
 * level stage, ticks the engine once, then puts towers on free tiles and enemies along their
 * paths. RenderFrame opens an offscreen window, attaches the engine to it, builds that level and
 * alternates one simulation tick with one drawn frame, timing only the drawing. The results leave
 * through the benchmark's counters.
 */
#include "content/ContentDatabase.h"
#include "content/scenes/LevelScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "frontend/GameWindow.h"
#include "frontend/LevelStage.h"
#include "frontend/SceneDrawer.h"
#include "frontend/SdlSystem.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/map/Map.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace gridhold::bench {
namespace {

constexpr int EnemyCount = 500;
constexpr int TowerCount = 60;
constexpr int Frames = 300;
constexpr double FrameSeconds = 1.0 / 60.0;

// The busiest picture a level can give: Level_05_Alliance on Hard with 500 of its wave enemies
// spread along their paths and 60 towers of every kind on its free cells, fighting.
class BusyLevel {
public:
    // Leaves _stage null when the build fails, so IsReady has to be asked before the level is
    // used; RenderFrame then skips the benchmark with the text in error.
    BusyLevel(engine::Engine& engine, engine::InputSource& input, const std::filesystem::path& dataFolder,
              std::string& error)
    {
        const frontend::LevelStage::Choice choice {.LevelId = "Level_05_Alliance",
                                                   .Mode = LevelMode::Normal,
                                                   .Difficulty = DifficultyLevel::Hard,
                                                   .ContentFolder = "data",
                                                   .DataFolder = dataFolder};
        _stage = frontend::LevelStage::Build(engine, choice, input, error);
        if (!_stage) {
            return;
        }
        engine.Tick(FrameSeconds);
        PlaceTowers(engine);
        SpawnEnemies(engine);
    }

    bool IsReady() const { return _stage != nullptr; }

private:
    // Walks the map's tiles until TowerCount towers stand or the tiles run out, so a small map can
    // end up with fewer.
    void PlaceTowers(engine::Engine& engine)
    {
        UnitsPool& pool = *engine.FindComponent<UnitsPool>();
        std::vector<const Unit*> units;
        for (const auto& unit : _stage->GetContent().Units().All()) {
            units.push_back(unit.get());
        }
        int placed = 0;
        int attempt = 0;
        for (TileController* tile : engine.FindComponent<Map>()->GetAllTiles()) {
            if (placed == TowerCount) {
                break;
            }
            // attempt grows only for a free Simple tile, because the || stops earlier for the
            // others. Of the free tiles, the 1st, 4th, 7th and so on are tried, which spreads the
            // towers out.
            if (tile->Type() != TileType::Simple || tile->GetInnerObject() != nullptr || (attempt++ % 3) != 0) {
                continue;
            }
            // placed counts only towers that were spawned, so after a failed spawn the same unit
            // is tried again on the next candidate tile. With 10 units, towers 0 and 10 would be
            // of the same kind.
            const Unit& unit = *units[static_cast<std::size_t>(placed) % units.size()];
            if (TowerBaseController* tower = pool.SpawnTower(unit.Template(), engine::Vector3(tile->Position()))) {
                // The tile has to know its tower, as the check above takes a tile without an inner
                // object for free.
                tile->SetInnerObject(tower);
                ++placed;
            }
        }
    }

    void SpawnEnemies(engine::Engine& engine)
    {
        const LevelScene& scene = _stage->GetScene();
        engine::SceneObject* paths = engine.GetScenes().GetSceneByName(scene.Name)->FindObject("Paths");
        // The pointers reach into the stage's own wave data, so they hold only while the scene is
        // left unchanged.
        std::vector<const EnemyGroupData*> groups;
        for (const EnemyWaveData& wave : scene.Waves.WavesHard) {
            for (const EnemyGroupData& group : wave.Groups) {
                groups.push_back(&group);
            }
        }
        UnitsPool& pool = *engine.FindComponent<UnitsPool>();
        // Takes the groups of all Hard waves in turn. The check for an empty list also keeps the
        // modulo below from dividing by zero.
        for (int i = 0; i < EnemyCount && !groups.empty(); ++i) {
            const EnemyGroupData& group = *groups[static_cast<std::size_t>(i) % groups.size()];
            const EnemyPath* path = paths->FindChild(group.Path)->GetComponent<EnemyPath>();
            EnemyBaseController* enemy = pool.SpawnEnemy(group.Enemy->Template(), engine::Vector3(path->StartPoint().Point));
            // A failed spawn is passed over, not repeated, so fewer than EnemyCount may join. The
            // distance is worked out in float from left to right: enemy 250 gets 0.33 of the
            // path's length and enemy 499 about 0.659.
            if (enemy != nullptr) {
                // Spread along the first two thirds of the path, so they are all on the map.
                enemy->SetPath(*path, nullptr, path->Length() * 0.66f * static_cast<float>(i) / EnemyCount);
            }
        }
    }

    std::unique_ptr<frontend::LevelStage> _stage;
};

// 300 frames of the busy level drawn at 1280 × 720 with the software renderer; reports the
// drawing time (the simulation's own time is left out) of the first frame, which paints the
// newly loaded level's pictures, and the median and the worst of the frames of play after it.
void RenderFrame(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    // SDL chooses the render driver when a renderer is created, so this must come before the
    // window opens; the 1 replaces a value already set in the environment.
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gridhold-render-bench";
    std::filesystem::create_directories(folder);
    std::string error;
    const auto sdl = frontend::SdlSystem::Start(frontend::SdlSystem::Display::Offscreen, error);
    frontend::WindowSettings settings;
    settings.Hidden = true;
    settings.FixedFrameSeconds = FrameSeconds;
    // A failed SDL start also ends in a null window, so one check covers both failures.
    const auto window = sdl ? frontend::GameWindow::Open(settings, error) : nullptr;
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto engine = std::make_unique<engine::Engine>();
    window->Attach(*engine);
    BusyLevel level(*engine, window->GetInput(), folder, error);
    if (!level.IsReady()) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> milliseconds;
    std::size_t enemies = 0;
    const IUnitsRegistry& units = LevelWorld::Of(*engine)->Units();
    for (auto _ : state) {
        milliseconds.clear();
        for (int frame = 0; frame < Frames; ++frame) {
            engine->Tick(FrameSeconds);
            // Keeps the highest count of ground and air enemies seen together after a tick, as
            // their number changes while the towers fight.
            enemies = std::max(enemies, units.GetActiveEnemies().size() + units.GetActiveAirEnemies().size());
            const auto start = std::chrono::steady_clock::now();
            window->Present(*engine);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["first_ms"] = milliseconds.front();
    // The first frame stays at index 0, outside the sort, so its cost does not reach the median or
    // the worst.
    std::sort(milliseconds.begin() + 1, milliseconds.end());
    // With 300 frames the index is 1 + 299 / 2 = 150, the middle of 1 to 299 with 149 frames on
    // either side.
    state.counters["median_ms"] = milliseconds[1 + (milliseconds.size() - 1) / 2];
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["enemies"] = static_cast<double>(enemies);
    state.counters["drawn"] = window->GetDrawer().DrawnCount();
    // The engine goes before the folder its level was given for data.
    engine.reset();
    std::filesystem::remove_all(folder);
    engine::Log::SetConsoleEnabled(true);
}

// One iteration already holds all 300 frames. The benchmark's own time includes the simulation
// ticks, so the drawing cost is read from the counters.
BENCHMARK(RenderFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gridhold::bench
