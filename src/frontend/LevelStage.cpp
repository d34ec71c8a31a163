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
    if (_engine == nullptr || _world == nullptr) {
        return;
    }
    // The level's components leave the world as their scenes go, so the world outlives them.
    engine::SceneManager& scenes = _engine->GetScenes();
    for (const std::string_view name : {std::string_view(GameplaySceneBuilder::SceneName), std::string_view(_scene->Name)}) {
        if (engine::Scene* loaded = scenes.GetSceneByName(name)) {
            scenes.UnloadScene(*loaded);
        }
    }
    _engine->SetWorld(nullptr);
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
    stage->_presentation.SetTexts(stage->_app->Texts());
    stage->_presentation.SetBotPlays(choice.Bot == GreedyBot::Name);
    // The menus' context keeps the campaign mode they chose; a level started alone gets its own.
    auto context = choice.App != nullptr ? choice.App->GetGame().GetContext() : std::make_shared<CampaignGameContext>(campaign);
    context->SetCampaign(campaign);
    context->SetLevel(level);
    context->SetLevelMode(choice.Mode);
    context->SetDifficultyLevel(choice.Difficulty);
    stage->_app->GetGame().Provide(context);
    stage->_world = std::make_unique<LevelWorld>(*stage->_app, context);
    stage->_engine = &engine;
    engine.SetWorld(stage->_world.get());

    ISceneLoader& leaving = choice.SceneLoader != nullptr ? *choice.SceneLoader : stage->_sceneLoader;
    stage->_builder = std::make_unique<GameplaySceneBuilder>(content, *stage->_scene, stage->_presentation,
                                                             GameplaySceneBuilder::Services {leaving, stage->_ads, stage->_analytics});
    stage->_builder->Register(engine.GetScenes());
    engine.GetScenes().LoadScene(sceneName);
    engine::Scene* shared = engine.GetScenes().LoadScene(GameplaySceneBuilder::SceneName, engine::LoadSceneMode::Additive);
    stage->_gameplay = shared != nullptr ? shared->FindComponent<Gameplay>() : nullptr;
    if (stage->_gameplay == nullptr) {
        error = "The level's scenes could not be built.";
        return nullptr;
    }
    if (choice.Bot == GreedyBot::Name) {
        stage->_bot = std::make_unique<GreedyBot>(engine, stage->_presentation.Headless());
        // The bot feeds its taps to the engine's input; the person keeps theirs beside it.
        if (engine::InputSource* taps = engine.GetInput().GetSource(); taps != nullptr && taps != &personInput) {
            stage->_input = std::make_unique<MergedInputSource>(personInput, *taps);
            engine.GetInput().SetSource(stage->_input.get());
        }
    }
    return stage;
}

void LevelStage::BeforeFrame()
{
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
