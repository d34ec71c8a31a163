#include "frontend/GameFlow.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/CampaignLevel.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/LevelStage.h"
#include "game/app/AppServices.h"
#include "game/shell/Apploader.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SimpleTipsRotation.h"
#include "game/ui/MenuScenes.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIChangeLanguageButton.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIMainMenu.h"
#include "game/world/CampaignGameContext.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace gridhold::frontend {
namespace {

// The shared level scene a level's map scene comes with.
constexpr const char* GameplaySceneName = "Gameplay";

} // namespace

GameFlow::~GameFlow()
{
    // The level leaves the engine before the application it plays in goes.
    _stage.reset();
    // The loader holds plain pointers to this object and its tips, so they are cleared before
    // either is destroyed.
    if (_engine != nullptr) {
        if (SceneLoader* loader = SceneLoader::Find(*_engine)) {
            loader->SetHost(nullptr);
            loader->SetTips(nullptr, nullptr);
        }
        // A start that failed early never made the tips, yet still runs this destructor.
        if (_tips) {
            _tips->SaveState();
        }
    }
}

std::unique_ptr<GameFlow> GameFlow::Start(engine::Engine& engine, engine::InputSource& personInput, const Settings& settings,
                                          std::string& error)
{
    std::unique_ptr<GameFlow> flow(new GameFlow());
    flow->_engine = &engine;
    flow->_personInput = &personInput;
    flow->_settings = settings;
    ContentLoadResult loaded = ContentLoader::Load(settings.ContentFolder);
    if (!loaded.Content || !loaded.Problems.empty()) {
        error = "The content is refused:";
        for (const ContentProblem& problem : loaded.Problems) {
            error += "\n  " + problem.ToString();
        }
        return nullptr;
    }
    flow->_content = std::move(loaded.Content);
    flow->_content->CreateBootstrap().InitGameSettings();
    flow->_app = std::make_unique<AppServices>(*flow->_content, settings.DataFolder);
    engine::Localization& texts = flow->_app->Texts();
    const std::string kept = engine.GetPreferences().GetString(UIChangeLanguageButton::LanguageKey, "");
    if (!settings.Language.empty()) {
        if (!texts.SetCurrentLanguage(settings.Language)) {
            error = fmt::format("No language {} in the content; it has {}.", settings.Language, fmt::join(texts.Languages(), ", "));
            return nullptr;
        }
    } else if (!kept.empty() && !texts.SetCurrentLanguage(kept)) {
        engine::Log::Warning("The kept language {} is not in the content; the texts stay in {}.", kept, texts.CurrentLanguage());
    }
    flow->_app->Progress();
    flow->_tips = std::make_unique<SimpleTipsRotation>(flow->_content->GetSimpleTipsSettings(), engine.GetPreferences());

    SceneLoader& loader = SceneLoader::Instance(engine);
    loader.SetHost(flow.get());
    loader.SetTips(flow->_tips.get(), &texts);
    engine::SceneManager& scenes = engine.GetScenes();
    RegisterMenuScenes(scenes, MenuServices {flow->_app.get(), settings.Quit, &flow->_analytics});
    scenes.RegisterBuilder(Apploader::SceneName, [](engine::Scene& scene) { Apploader::Build(scene, {UIMainMenu::SceneName}); });
    scenes.LoadScene(Apploader::SceneName);
    return flow;
}

void GameFlow::ReplaceScenes(const std::vector<std::string>& names)
{
    // Whatever the player did before this change reaches the file now, before the next scene.
    _engine->GetPreferences().Save();
    _app->Progress().Sync();
    // The old level goes only after progress is saved, and before a new scene or stage is built.
    _stage.reset();
    // Exactly two names ending in the shared scene mean a level. The first name, the map, is not
    // used: StartLevel takes the level from the game context.
    if (names.size() == 2 && names.back() == GameplaySceneName) {
        StartLevel();
        return;
    }
    engine::SceneManager& scenes = _engine->GetScenes();
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The first scene replaces what is loaded and the later ones join it. An unknown name
        // gives up on the rest of the list.
        if (scenes.LoadScene(names[index], index == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive) == nullptr) {
            engine::Log::Error("No scene named {}! The campaign's map is shown instead.", names[index]);
            scenes.LoadScene(UILevelsMenu::SceneName);
            return;
        }
    }
}

void GameFlow::StartLevel()
{
    const auto context = _app->GetGame().GetContext();
    const CampaignLevel* level = context->GetLevel();
    std::string error;
    if (level != nullptr) {
        LevelStage::Choice choice;
        choice.LevelId = level->Id();
        choice.Mode = context->GetLevelMode();
        choice.Difficulty = context->GetDifficultyLevel();
        choice.ContentFolder = _settings.ContentFolder;
        choice.DataFolder = _settings.DataFolder;
        choice.App = _app.get();
        choice.SceneLoader = &SceneLoader::Instance(*_engine);
        choice.Analytics = &_analytics;
        _stage = LevelStage::Build(*_engine, choice, *_personInput, error);
    } else {
        error = "No level is chosen.";
    }
    if (!_stage) {
        engine::Log::Error("The level cannot be played: {} The campaign's map is shown instead.", error);
        _engine->GetScenes().LoadScene(UILevelsMenu::SceneName);
    }
}

} // namespace gridhold::frontend
