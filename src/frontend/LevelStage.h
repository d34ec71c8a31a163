#pragma once

#include "content/Enums.h"
#include "frontend/MergedInputSource.h"
#include "frontend/WindowPresentation.h"
#include "game/shell/HeadlessAnalytics.h"
#include "game/shell/HeadlessSceneLoader.h"
#include "game/shell/NoAdNetwork.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gridhold::engine {
class Engine;
class InputSource;
}

namespace gridhold {
class ContentDatabase;
class Gameplay;
class GameplaySceneBuilder;
class GreedyBot;
class AppServices;
class CampaignInfo;
class CampaignLevel;
class IAnalytics;
class ISceneLoader;
class LevelWorld;
struct LevelScene;
}

namespace gridhold::frontend {

// A level playing in an engine for the window: its scene and the shared level scene, built as
// the simulator builds them but shown with the window's presentation, with the player's
// progress in the session's data folder.
class LevelStage {
public:
    struct Choice {
        std::string LevelId;
        LevelMode Mode = LevelMode::Normal;
        DifficultyLevel Difficulty = DifficultyLevel::Normal;
        std::filesystem::path ContentFolder = "data";
        // A bot of the simulator that plays beside the person, or nobody when empty or "none".
        std::string Bot;
        // The language of the texts; the content's first when empty.
        std::string Language;
        // The folder of the player's progress, ready to use.
        std::filesystem::path DataFolder;
        // The application the menus run in: the level plays with its content, progress and game
        // context (campaign mode kept). The stage makes its own from the folders when null.
        AppServices* App = nullptr;
        // Where the level's exits and restarts go; they are only recorded when null.
        ISceneLoader* SceneLoader = nullptr;
        // Where the level's analytics events go; the stage keeps them itself when null.
        IAnalytics* Analytics = nullptr;
        // Without the menus' loader: the player left the level (for the map or the epilogue),
        // which has nowhere to go; the window closes. May be empty.
        std::function<void()> Left;
    };

    // nullptr, with the reason in `error`, for an unknown level or content with problems.
    // `personInput` is where the person's input comes from; a bot's taps are merged with it.
    // The stage is the engine's level world until it goes, which unloads its scenes first.
    static std::unique_ptr<LevelStage> Build(engine::Engine& engine, const Choice& choice, engine::InputSource& personInput,
                                             std::string& error);
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    Gameplay& GetGameplay() const { return *_gameplay; }
    const ContentDatabase& GetContent() const { return *_content; }
    const LevelScene& GetScene() const { return *_scene; }
    AppServices& GetApp() { return *_app; }
    WindowPresentation& GetPresentation() { return _presentation; }
    const Choice& GetChoice() const { return _choice; }
    // The level asked to be played again or left, and the next BeforeFrame serves it.
    bool IsLeaving() const { return _sceneLoader.Requests().size() > _requestsServed; }

    // Before each frame: a restart the level asked for is carried out (the level is built anew
    // from the same choice), or a leave is told to the choice's Left; then the bot looks and acts.
    void BeforeFrame();

    // The player's keys: Space pauses and resumes, F switches between normal and double speed.
    void TogglePause();
    void ToggleSpeed();

private:
    LevelStage();
    // False when the level's scenes could not be built.
    bool LoadScenes();
    void UnloadScenes();
    void Restart();

    engine::Engine* _engine = nullptr;
    engine::InputSource* _personInput = nullptr;
    Choice _choice;
    const CampaignLevel* _level = nullptr;
    const CampaignInfo* _campaign = nullptr;
    std::size_t _requestsServed = 0;
    // What the stage made itself when the choice brought no application.
    std::unique_ptr<ContentDatabase> _ownContent;
    std::unique_ptr<AppServices> _ownApp;
    const ContentDatabase* _content = nullptr;
    AppServices* _app = nullptr;
    std::unique_ptr<LevelScene> _scene;
    std::unique_ptr<LevelWorld> _world;
    WindowPresentation _presentation;
    HeadlessSceneLoader _sceneLoader;
    NoAdNetwork _ads;
    HeadlessAnalytics _analytics;
    std::unique_ptr<GameplaySceneBuilder> _builder;
    Gameplay* _gameplay = nullptr;
    std::unique_ptr<GreedyBot> _bot;
    std::unique_ptr<MergedInputSource> _input;
};

} // namespace gridhold::frontend
