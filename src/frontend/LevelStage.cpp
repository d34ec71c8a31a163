#include "frontend/LevelStage.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/LevelSceneLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/app/AppServices.h"
#include "game/level/Gameplay.h"
#include "game/level/GameplaySceneBuilder.h"
#include "game/sim/GreedyBot.h"
#include "game/sim/Simulation.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace gridhold::frontend {
namespace {

std::string Describe(const std::vector<ContentProblem>& problems)
{
    std::string text;
    for (const ContentProblem& problem : problems) {
        text += "\n  " + problem.ToString();
    }
    return text;
}

} // namespace

LevelStage::LevelStage() = default;

LevelStage::~LevelStage()
{
    // Build sets _engine only after its checks have passed, so a stage dropped on an earlier error
    // has nothing to unload, and its _scene may still be null.
    if (_engine == nullptr || _world == nullptr) {
        return;
    }
    _bot.reset();
    UnloadScenes();
    _engine->SetWorld(nullptr);
}

void LevelStage::UnloadScenes()
{
    // The level's components leave the world as their scenes go, so the world outlives them.
    engine::SceneManager& scenes = _engine->GetScenes();
    // Looked up by name and skipped when absent, so this also works after a load that stopped
    // halfway.
    for (const std::string_view name : {std::string_view(GameplaySceneBuilder::SceneName), std::string_view(_scene->Name)}) {
        if (engine::Scene* loaded = scenes.GetSceneByName(name)) {
            scenes.UnloadScene(*loaded);
        }
    }
}

bool LevelStage::LoadScenes()
{
    // Every play of the level starts from the choice made, in a world of its own. The menus'
    // context keeps the campaign mode they chose; a level started alone gets its own.
    auto context = _choice.App != nullptr ? _choice.App->GetGame().GetContext() : std::make_shared<CampaignGameContext>(_campaign);
    context->SetCampaign(_campaign);
    context->SetLevel(_level);
    context->SetLevelMode(_choice.Mode);
    context->SetDifficultyLevel(_choice.Difficulty);
    _app->GetGame().Provide(context);
    _world = std::make_unique<LevelWorld>(*_app, context);
    _engine->SetWorld(_world.get());
    Simulation::MakeServices(*_engine);
    _engine->GetScenes().LoadScene(_scene->Name);
    engine::Scene* shared = _engine->GetScenes().LoadScene(GameplaySceneBuilder::SceneName, engine::LoadSceneMode::Additive);
    _gameplay = shared != nullptr ? shared->FindComponent<Gameplay>() : nullptr;
    if (_gameplay == nullptr) {
        return false;
    }
    if (_choice.Bot == GreedyBot::Name) {
        _bot = std::make_unique<GreedyBot>(*_engine, _presentation.Level());
        // The bot feeds its taps to the engine's input; the person keeps theirs beside it.
        if (engine::InputSource* taps = _engine->GetInput().GetSource(); taps != nullptr && taps != _personInput) {
            _input = std::make_unique<MergedInputSource>(*_personInput, *taps);
            _engine->GetInput().SetSource(_input.get());
        }
    }
    return true;
}

void LevelStage::Restart()
{
    // The bot hands the input back before its level goes.
    _bot.reset();
    _input.reset();
    _engine->GetInput().SetSource(_personInput);
    UnloadScenes();
    _engine->SetWorld(nullptr);
    _world.reset();
    LoadScenes();
}

std::unique_ptr<LevelStage> LevelStage::Build(engine::Engine& engine, const Choice& choice, engine::InputSource& personInput,
                                              std::string& error)
{
    std::unique_ptr<LevelStage> stage(new LevelStage());
    if (choice.App != nullptr) {
        stage->_content = &choice.App->Content();
    } else {
        ContentLoadResult loaded = ContentLoader::Load(choice.ContentFolder);
        if (!loaded.Content || !loaded.Problems.empty()) {
            error = "The content is refused:" + Describe(loaded.Problems);
            return nullptr;
        }
        stage->_ownContent = std::move(loaded.Content);
        stage->_ownContent->CreateBootstrap().InitGameSettings();
        stage->_content = stage->_ownContent.get();
    }
    const ContentDatabase& content = *stage->_content;

    const CampaignLevel* level = content.CampaignLevels().Find(choice.LevelId);
    const CampaignInfo* campaign = level != nullptr ? content.GetLevelSettings().GetCampaignForLevel(choice.LevelId) : nullptr;
    if (level == nullptr || campaign == nullptr) {
        error = "No campaign has a level named " + choice.LevelId + ".";
        return nullptr;
    }
    const std::string& sceneName = level->GetSceneName(choice.Mode);
    const LevelSceneLoader scenes(choice.ContentFolder / "scenes", [&content](std::string_view id) { return content.Enemies().Find(id); });
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keyUses;
    stage->_scene = scenes.Load(sceneName, problems, keyUses);
    if (!stage->_scene || !problems.empty()) {
        error = "The scene " + sceneName + " is refused:" + Describe(problems);
        return nullptr;
    }

    if (choice.App != nullptr) {
        stage->_app = choice.App;
    } else {
        stage->_ownApp = std::make_unique<AppServices>(content, choice.DataFolder);
        stage->_app = stage->_ownApp.get();
    }
    if (!choice.Language.empty() && !stage->_app->Texts().SetCurrentLanguage(choice.Language)) {
        error = fmt::format("No language {} in the content; it has {}.", choice.Language,
                            fmt::join(stage->_app->Texts().Languages(), ", "));
        return nullptr;
    }
    stage->_app->Progress();
    stage->_presentation.SetBotPlays(choice.Bot == GreedyBot::Name);
    stage->_engine = &engine;
    stage->_personInput = &personInput;
    stage->_choice = choice;
    stage->_level = level;
    stage->_campaign = campaign;
    ISceneLoader& leaving = choice.SceneLoader != nullptr ? *choice.SceneLoader : stage->_sceneLoader;
    IAnalytics& analytics = choice.Analytics != nullptr ? *choice.Analytics : stage->_analytics;
    stage->_builder = std::make_unique<GameplaySceneBuilder>(content, *stage->_scene, stage->_presentation,
                                                             GameplaySceneBuilder::Services {leaving, stage->_ads, analytics});
    stage->_builder->Register(engine.GetScenes());
    if (!stage->LoadScenes()) {
        error = "The level's scenes could not be built.";
        return nullptr;
    }
    return stage;
}

void LevelStage::BeforeFrame()
{
    // A level played alone asks the stage's own scene loader to play it again (a restart) or to
    // leave it; with the menus, their loader serves both.
    const std::vector<HeadlessSceneLoader::Request>& requests = _sceneLoader.Requests();
    if (requests.size() > _requestsServed) {
        _requestsServed = requests.size();
        if (requests.back().Scenes.front() == _scene->Name) {
            Restart();
            return;
        }
        if (_choice.Left) {
            _choice.Left();
        }
    }
    if (_bot) {
        _bot->Act();
    }
}

void LevelStage::TogglePause()
{
    _gameplay->SwitchGameplay();
}

void LevelStage::ToggleSpeed()
{
    _gameplay->ChangeSpeed();
}

} // namespace gridhold::frontend
