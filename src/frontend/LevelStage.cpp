#include "frontend/LevelStage.h"

#include "content/CampaignLevel.h"
#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/input/GameplayCamera.h"
#include "frontend/DesktopInputHandler.h"
#include "game/map/Map.h"
#include "game/map/MapSceneBuilder.h"

namespace gridhold::frontend {
namespace {

std::string Describe(const std::vector<ContentProblem>& problems)
{
    std::string text;
    for (const ContentProblem& problem : problems) {
        text += problem.ToString() + "\n";
    }
    return text;
}

} // namespace

LevelStage::LevelStage(engine::Engine& engine) : _engine(&engine) {}

LevelStage::~LevelStage() = default;

std::unique_ptr<LevelStage> LevelStage::Build(engine::Engine& engine, const Choice& choice, std::string& error)
{
    std::unique_ptr<LevelStage> stage(new LevelStage(engine));
    ContentLoadResult loaded = ContentLoader::Load(choice.ContentFolder);
    if (!loaded.Content || !loaded.Problems.empty()) {
        error = "The content is refused:\n" + Describe(loaded.Problems);
        return nullptr;
    }
    stage->_content = std::move(loaded.Content);
    const CampaignLevel* level = stage->_content->CampaignLevels().Find(choice.LevelId);
    if (level == nullptr) {
        error = "No level named " + choice.LevelId + ".";
        return nullptr;
    }
    const std::string& sceneName = level->GetSceneName(choice.Mode);
    const ContentDatabase& content = *stage->_content;
    const LevelSceneLoader scenes(choice.ContentFolder / "scenes", [&content](std::string_view id) { return content.Enemies().Find(id); });
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keyUses;
    stage->_scene = scenes.Load(sceneName, problems, keyUses);
    if (!stage->_scene || !problems.empty()) {
        error = "The scene " + sceneName + " is refused:\n" + Describe(problems);
        return nullptr;
    }

    const LevelScene& scene = *stage->_scene;
    engine.GetScenes().RegisterBuilder(sceneName, [&scene, level](engine::Scene& built) {
        const MapSceneParts parts = MapSceneBuilder::Build(built, scene);
        parts.GameMap->Init(*level);
        engine::SceneObject& cameraObject = built.CreateObject("Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        auto& input = cameraObject.AddComponent<DesktopInputHandler>();
        input.SetCamera(&camera);
        auto& gameplayCamera = cameraObject.AddComponent<GameplayCamera>(scene.Camera.MinSize, scene.Camera.MaxSize, false);
        gameplayCamera.SetInputHandler(input);
        const Rectangle borders = parts.GameMap->Borders();
        gameplayCamera.Init({borders.x, borders.y, borders.width, borders.height});
        gameplayCamera.SetCameraPosition(scene.Camera.StartPosition);
    });
    engine.GetScenes().LoadScene(sceneName);
    return stage;
}

void LevelStage::TogglePause()
{
    _paused = !_paused;
    _engine->GetTime().SetTimeScale(_paused ? 0.0f : _speed);
}

void LevelStage::ToggleSpeed()
{
    _speed = _speed == 1.0f ? 2.0f : 1.0f;
    if (!_paused) {
        _engine->GetTime().SetTimeScale(_speed);
    }
}

} // namespace gridhold::frontend
