/*
 * Times reading a scene file and baking its path for growing path lengths. SceneWithLongPath
 * writes the scene as JSON, and LoadAndBakeLongPath saves it once, then loads it, copies the
 * points into a fresh path and bakes that in each iteration. The point count is passed on as N, so
 * the benchmark library can fit a growth curve.
 */
#include "content/enemies/Enemy.h"
#include "content/scenes/LevelSceneLoader.h"
#include "game/map/GridEnemyPath.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gridhold::bench {
namespace {

// A 20 x 12 map with one grid path of the given number of points zigzagging across it.
std::string SceneWithLongPath(std::size_t points)
{
    nlohmann::json path = nlohmann::json::array();
    for (std::size_t i = 0; i < points; ++i) {
        // Climbs evenly from -6 to just under 6: with 7500 points each step is 0.0016 and the last
        // point lies at 5.9984.
        const double y = -6.0 + 12.0 * static_cast<double>(i) / static_cast<double>(points);
        path.push_back({{"Position", {i % 2 == 0 ? -10.0 : 10.0, y}}, {"IsBezier", i % 4 == 0}});
    }
    // The wave's group names the path "Main", so the two names must stay the same.
    nlohmann::json scene = {
        {"Tiles",
         {{"Origin", {-10, -6}},
          {"Legend", {{{"Symbol", "."}, {"Type", "Simple"}, {"Sprite", "grass"}}}},
          {"Layers", {{{"Name", "Background"}, {"Role", "Background"}, {"Rows", std::vector<std::string>(12, std::string(20, '.'))}}}}}},
        {"Bases", {{{"Position", {9.5, 5.5}}}}},
        {"Paths", {{{"Name", "Main"}, {"Kind", "Grid"}, {"Points", path}}}},
        {"Waves", {{"Hard", {{{"Groups", {{{"Enemy", "trooper"}, {"Path", "Main"}}}}}}}}},
    };
    return scene.dump();
}

// Reading a scene and baking its path grow in proportion to the path's points.
void LoadAndBakeLongPath(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gridhold-bench-scenes";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Long.json") << SceneWithLongPath(static_cast<std::size_t>(state.range(0)));
    const Enemy trooper;
    // Answers every enemy id with the same Enemy, so no enemy content has to be loaded. It is
    // captured by reference and so must outlive the loader.
    const LevelSceneLoader loader(folder, [&trooper](std::string_view) { return &trooper; });

    for (auto _ : state) {
        std::vector<ContentProblem> problems;
        std::vector<LocalizationKeyUse> keys;
        const auto scene = loader.Load("Long", problems, keys);
        if (scene == nullptr) {
            // The temporary string lives until the end of this call, which is as long as its
            // pointer is needed.
            state.SkipWithError(problems.empty() ? "unreadable" : problems.front().ToString().c_str());
            break;
        }
        GridEnemyPath path;
        std::vector<BezierPathPoint> points;
        for (const GridPathPointData& point : scene->Paths.front().Points) {
            points.emplace_back(point.Position, point.IsBezier);
        }
        path.SetBezierPositions(std::move(points));
        path.Bake();
        // Uses the result, so the compiler cannot drop the work as unneeded.
        benchmark::DoNotOptimize(path.Length());
    }
    state.SetComplexityN(state.range(0));
    std::filesystem::remove_all(folder);
}

// Each size doubles the one before, so time in proportion to the points should double as well.
BENCHMARK(LoadAndBakeLongPath)->Arg(7500)->Arg(15000)->Arg(30000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace gridhold::bench
