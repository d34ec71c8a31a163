#pragma once

#include "game/progress/TemporaryDataFolder.h"
#include "game/progress/TestContent.h"

#include "content/Enums.h"
#include "content/scenes/LevelScene.h"
#include "engine/scene/Engine.h"
#include "game/app/AppServices.h"
#include "game/common/TemplateLibrary.h"
#include "game/waves/LevelSceneBuilder.h"
#include "game/world/LevelWorld.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold::engine {
class Scene;
}

namespace gridhold {
class EnemyBaseController;
class FXManager;
class Map;
class Scenario;
class UnitsManager;
class UnitsPool;
}

namespace gridhold::test {

// A level scene played headless against no defence, started the way the level controller
// starts a level (map, scenario, registry, pools) and stepped as it steps one: every fixed step
// the registry moves the units, then the scenario runs its waves. Content is the shipped data
// with the test's edits; progress is fresh, in a temporary folder; the level's world is set on
// the engine before its scene is built.
class LevelHarness {
public:
    struct Options {
        std::vector<TestContent::Edit> Edits;
        std::string Campaign = "Alliance";
        std::string Level = "Level_01_Alliance";
        DifficultyLevel Difficulty = DifficultyLevel::Hard;
        // Towers can be built: their templates and the side's tower and bullet pools are made.
        bool Defence = false;
        // The side's abilities and boosters get their templates and pools too.
        bool SpecialUnits = false;
    };

    explicit LevelHarness(Options options);
    ~LevelHarness();

    const ContentDatabase& Content() const { return _content.Content(); }
    AppServices& App() { return _app; }
    ProgressManager& GetProgress() { return _app.Progress(); }
    LevelWorld& World() { return _world; }
    const LevelWorld& World() const { return _world; }
    CampaignGameContext& Context() const { return _world.Context(); }
    const Enemy& GetEnemy(std::string_view id) const;

    // Builds the scene of a shipped scene file, or of a record made by the test, and starts it.
    void LoadScene(std::string_view sceneName);
    void BuildScene(LevelScene record);

    engine::Engine& GetEngine() { return _engine; }
    Map& GetMap() const { return *_parts.Map.GameMap; }
    Scenario& GetScenario() const { return *_parts.LevelScenario; }
    UnitsManager& GetUnitsManager() const { return *_unitsManager; }
    UnitsPool& GetUnitsPool() const { return *_unitsPool; }
    EnemyPath& GetPath(std::string_view name) const { return *_parts.Map.FindPath(name); }

    // Whether the fixed steps drive the registry and the scenario (true once a scene is started).
    void SetPlaying(bool playing) { _playing = playing; }

    // One frame holding exactly one fixed step.
    void Step();
    void RunSeconds(double seconds);
    // Steps until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

private:
    class Driver;

    void AddEffects(engine::Scene& scene);
    void Start();

    TemporaryDataFolder _folder;
    TestContent _content;
    Options _options;
    AppServices _app;
    // Declared before the engine: the level's scene reaches it until it is gone.
    LevelWorld _world;
    TemplateLibrary _templates;
    LevelScene _record;
    engine::Engine _engine;
    LevelSceneParts _parts;
    UnitsManager* _unitsManager = nullptr;
    UnitsPool* _unitsPool = nullptr;
    FXManager* _effects = nullptr;
    bool _playing = false;
};

} // namespace gridhold::test
