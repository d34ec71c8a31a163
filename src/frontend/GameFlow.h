#pragma once

#include "game/shell/HeadlessAnalytics.h"
#include "game/shell/ISceneHost.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace gridhold::engine {
class Engine;
class InputSource;
}

namespace gridhold {
class AppServices;
class ContentDatabase;
class SimpleTipsRotation;
}

namespace gridhold::frontend {

class LevelStage;

// The game as a player starts it: the splash, the menus and the levels they start, all in one
// engine and one application (content, texts, progress and the game context the menus fill in).
// The scene loader asks it for every scene change: menu scenes come from their builders, a level
// from a level stage built for the context's level, mode and difficulty.
class GameFlow final : public ISceneHost {
public:
    struct Settings {
        std::filesystem::path ContentFolder = "data";
        // The folder of the player's progress and preferences, ready to use.
        std::filesystem::path DataFolder;
        // The language of the texts; the one kept in the preferences, else the content's first, when empty.
        std::string Language;
        // Closes the application.
        std::function<void()> Quit;
    };

    // nullptr, with the reason in `error`, for content with problems or an unknown language.
    // The splash scene is loaded; the first frames lead to the main menu.
    static std::unique_ptr<GameFlow> Start(engine::Engine& engine, engine::InputSource& personInput, const Settings& settings,
                                           std::string& error);
    ~GameFlow();
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    void ReplaceScenes(const std::vector<std::string>& names) override;

    AppServices& App() const { return *_app; }
    // The level now playing, or null in the menus.
    LevelStage* Stage() const { return _stage.get(); }

private:
    GameFlow() = default;
    void StartLevel();

    engine::Engine* _engine = nullptr;
    engine::InputSource* _personInput = nullptr;
    Settings _settings;
    std::unique_ptr<ContentDatabase> _content;
    std::unique_ptr<AppServices> _app;
    std::unique_ptr<SimpleTipsRotation> _tips;
    std::unique_ptr<LevelStage> _stage;
    // The menus' and the levels' analytics events, kept in order.
    HeadlessAnalytics _analytics;
};

} // namespace gridhold::frontend
