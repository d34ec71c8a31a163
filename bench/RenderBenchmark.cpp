#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneDrawer.h"
#include "frontend/SdlSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace gridhold::bench {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr int EnemyCount = 500;
constexpr int TowerCount = 60;
constexpr int BulletCount = 120;
constexpr int Frames = 300;
// A 40 × 24 battlefield seen whole: the busiest picture the camera allows.
constexpr int MapWidth = 40;
constexpr int MapHeight = 24;

engine::SpriteRenderer& AddSprite(SceneObject& object, const std::string& sprite, const char* layer, int order = 0)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayer(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// A battlefield shaped like a big level in its busiest wave: ground and road cells, enemies of
// every kind with health bars (a third of them shielded), towers of every kind with turning
// turrets, bullets with trails and an explosion every few frames.
class BusyBattlefield {
public:
    explicit BusyBattlefield(engine::Engine& engine) : _scene(engine.GetScenes().GetPersistentScene())
    {
        auto& camera = _scene.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(MapHeight * 0.5f);
        for (int x = 0; x < MapWidth; ++x) {
            for (int y = 0; y < MapHeight; ++y) {
                SceneObject& cell = _scene.CreateObject("Cell");
                cell.GetNode().SetPosition({static_cast<float>(x - MapWidth / 2) + 0.5f, static_cast<float>(y - MapHeight / 2) + 0.5f, 0.0f});
                AddSprite(cell, y % 6 == 2 ? "road" : "ground_grass", "Ground");
            }
        }
        const std::vector<std::string> enemies {"enemy_tank", "enemy_car", "enemy_trooper", "enemy_boat", "enemy_helicopter", "enemy_airplane"};
        for (int i = 0; i < EnemyCount; ++i) {
            SceneObject& enemy = _scene.CreateObject("Enemy");
            AddSprite(enemy, enemies[static_cast<std::size_t>(i) % enemies.size()], "Enemies");
            if (i % 3 == 0) {
                AddSprite(enemy.CreateChild("Shield"), "shield", "Enemies", 1);
            }
            SceneObject& bar = enemy.CreateChild("HealthBar");
            bar.GetNode().SetLocalPosition({0.0f, 0.55f, 0.0f});
            AddSprite(bar, "health_bar_back", "Markers");
            SceneObject& fill = bar.CreateChild("Fill");
            fill.GetNode().SetLocalPosition({-0.4f, 0.0f, 0.0f});
            fill.GetNode().SetLocalScale({0.3f + 0.7f * static_cast<float>(i % 10) / 10.0f, 1.0f, 1.0f});
            AddSprite(fill, "enemy_health_bar_fill", "Markers", 1);
            _enemies.push_back(&enemy.GetNode());
        }
        const std::vector<std::string> kinds {"gun", "laser", "tesla", "freeze", "radar"};
        for (int i = 0; i < TowerCount; ++i) {
            SceneObject& tower = _scene.CreateObject("Tower");
            tower.GetNode().SetPosition({static_cast<float>(i % 15) * 2.5f - 18.5f, static_cast<float>(i / 15) * 6.0f - 9.5f, 0.0f});
            const std::string& kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
            const int level = 1 + i % 4;
            AddSprite(tower, "tower_" + kind + "_" + std::to_string(level) + "_base", "Towers");
            SceneObject& turret = tower.CreateChild("Turret");
            AddSprite(turret, "tower_" + kind + "_" + std::to_string(level) + "_turret", "Towers", 1);
            _turrets.push_back(&turret.GetNode());
        }
        for (int i = 0; i < BulletCount; ++i) {
            SceneObject& bullet = _scene.CreateObject("Bullet");
            AddSprite(bullet, "bullet_gun", "Projectiles");
            auto& trail = bullet.AddComponent<engine::TrailRenderer>();
            trail.SetSortingLayer("Projectiles");
            trail.SetColor({1.0f, 0.9f, 0.6f, 0.6f});
            _bullets.push_back(&bullet.GetNode());
        }
        SceneObject& effects = _scene.CreateObject("Explosions");
        _explosions = &effects.AddComponent<engine::ParticleSystem>();
        _explosions->SetEffect("enemy_explosion_medium");
        _explosions->SetSortingLayer("Effects");
    }

    // Moves everything as a frame of play would.
    void Animate(int frame)
    {
        const float time = static_cast<float>(frame) * 0.016f;
        for (std::size_t i = 0; i < _enemies.size(); ++i) {
            const float lane = static_cast<float>(i % 20) - 10.0f;
            const float x = std::fmod(static_cast<float>(i) * 0.37f + time * 1.5f, static_cast<float>(MapWidth)) - MapWidth * 0.5f;
            _enemies[i]->SetPosition({x, lane, 0.0f});
            _enemies[i]->SetRotation(-90.0f);
        }
        for (std::size_t i = 0; i < _turrets.size(); ++i) {
            _turrets[i]->SetLocalRotation(time * 90.0f + static_cast<float>(i) * 13.0f);
        }
        for (std::size_t i = 0; i < _bullets.size(); ++i) {
            const float angle = time * 2.0f + static_cast<float>(i);
            _bullets[i]->SetPosition({std::cos(angle) * 15.0f, std::sin(angle) * 10.0f, 0.0f});
        }
        if (frame % 4 == 0) {
            _explosions->GetNode().SetPosition({static_cast<float>(frame % 30) - 15.0f, static_cast<float>(frame % 17) - 8.0f, 0.0f});
            _explosions->Emit(20);
        }
    }

private:
    engine::Scene& _scene;
    std::vector<engine::Node*> _enemies;
    std::vector<engine::Node*> _turrets;
    std::vector<engine::Node*> _bullets;
    engine::ParticleSystem* _explosions = nullptr;
};

// 300 frames of a busy battlefield drawn at 1280 × 720 with the software renderer; reports the
// median and the worst frame's drawing time.
void RenderFrame(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    const auto sdl = frontend::SdlSystem::Start(frontend::SdlSystem::Display::Offscreen, error);
    frontend::WindowSettings settings;
    settings.Hidden = true;
    settings.FixedFrameSeconds = 1.0 / 60.0;
    const auto window = sdl ? frontend::GameWindow::Open(settings, error) : nullptr;
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine engine;
    window->Attach(engine);
    BusyBattlefield battlefield(engine);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int frame = 0; frame < Frames; ++frame) {
            battlefield.Animate(frame);
            engine.Tick(1.0 / 60.0);
            const auto start = std::chrono::steady_clock::now();
            window->Present(engine);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["drawn"] = window->GetDrawer().DrawnCount();
}

BENCHMARK(RenderFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace gridhold::bench
