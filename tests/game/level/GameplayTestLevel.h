#pragma once

#include "game/progress/TemporaryDataFolder.h"
#include "game/progress/TestContent.h"

#include "content/Enums.h"
#include "content/scenes/LevelScene.h"
#include "engine/input/HeadlessInputSource.h"
#include "engine/scene/Engine.h"
#include "game/app/AppServices.h"
#include "game/level/GameplaySceneBuilder.h"
#include "game/shell/HeadlessAnalytics.h"
#include "game/shell/HeadlessSceneLoader.h"
#include "game/shell/IInterstitialAds.h"
#include "game/ui/GameplayPresentation.h"
#include "game/world/LevelWorld.h"
#include "game/world/ProgressEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridhold::engine {
class UiButton;
class UiPointerHandler;
}

namespace gridhold {
class CampaignProgress;
class Gameplay;
class Map;
class Scenario;
class UnitsPool;
}

namespace gridhold::test {

// Adverts that wait for the test: each request is kept until the test ends it.
class RecordingAds final : public IInterstitialAds {
public:
    void ShowInterstitial(IInterstitialListener& listener, const std::string&, const std::string& adsTag) override
    {
        _listener = &listener;
        Tags.push_back(adsTag);
    }
    void ResetTryFlag() override { ++ResetCount; }

    // The advert of the last request closes.
    void Complete();

    std::vector<std::string> Tags;
    int ResetCount = 0;

private:
    IInterstitialListener* _listener = nullptr;
};

// A level played headless the way the simulator plays it: the level's scene and the shared
// "Gameplay" scene built by the game's own builder, with the level's interface. Content is the
// shipped data with the test's edits, progress is fresh in a temporary folder, the level's world
// is set on the engine before its scenes are built, and taps go through the input source as a
// finger's would, or to the interface's elements as a finger's would reach them.
class GameplayTestLevel {
public:
    struct Options {
        std::vector<TestContent::Edit> Edits;
        std::string Level = "Level_01_Alliance";
        LevelMode Mode = LevelMode::Normal;
        DifficultyLevel Difficulty = DifficultyLevel::Hard;
        CampaignMode Campaign = CampaignMode::Normal;
        // What is played; the level's own scene for the mode when absent.
        std::function<LevelScene(const ContentDatabase&)> Scene;
        // What the player did before the level (research bought, for example).
        std::function<void(CampaignProgress&, const ContentDatabase&)> Progress;
    };

    // A progress in which the player has bought the research of the unit's levels up to `level`
    // (counted from 1).
    static std::function<void(CampaignProgress&, const ContentDatabase&)> LevelsResearched(std::string unitId, int level);

    explicit GameplayTestLevel(Options options);
    ~GameplayTestLevel();
    GameplayTestLevel(const GameplayTestLevel&) = delete;
    GameplayTestLevel& operator=(const GameplayTestLevel&) = delete;

    const ContentDatabase& Content() const { return _content.Content(); }
    const Enemy& GetEnemy(std::string_view id) const;
    const Unit& GetUnit(std::string_view id) const { return _content.GetUnit(id); }

    engine::Engine& GetEngine() { return _engine; }
    AppServices& App() { return _app; }
    LevelWorld& World() { return _world; }
    Gameplay& GetGameplay() const { return *_gameplay; }
    Scenario& GetScenario() const { return *_scenario; }
    Map& GetMap() const { return *_map; }
    UnitsPool& GetUnitsPool() const { return *_unitsPool; }
    GameplayPresentation& Presentation() { return _presentation; }
    CloudControls& Clouds() const { return _presentation.Clouds(); }
    SelectorManager& Selectors() const { return _presentation.Selectors(); }
    engine::HeadlessInputSource& Input() { return _input; }
    HeadlessSceneLoader& Loader() { return _loader; }
    RecordingAds& Ads() { return _ads; }
    HeadlessAnalytics& Analytics() { return _analytics; }

    // Frames of one fixed step each (the level starts in the first one).
    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Frames until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    // A finger goes down on the world point and comes up again.
    void Tap(engine::Vector2 worldPoint);
    // The same at a point of the screen (pixels from its lower-left corner).
    void TapScreen(engine::Vector2 screenPoint);
    // Taps the interface element as soon as a finger could (a cloud or a menu may still be on its
    // way in); false when that did not come within the time.
    bool TapWhenReady(engine::UiPointerHandler& element, double maxSeconds = 1.0);
    // The tower's button in the open placement cloud, or the details cloud's upgrade or sell.
    bool ChooseTower(const Unit& unit);
    bool ChooseUpgrade();
    bool ChooseSell();

private:
    bool ChooseInCloud(engine::UiButton& button);

    TemporaryDataFolder _folder;
    TestContent _content;
    AppServices _app;
    // Declared before the engine: the level's scenes reach it until they are gone.
    LevelWorld _world;
    std::unique_ptr<LevelScene> _scene;
    GameplayPresentation _presentation;
    HeadlessSceneLoader _loader;
    RecordingAds _ads;
    HeadlessAnalytics _analytics;
    std::optional<GameplaySceneBuilder> _builder;
    engine::HeadlessInputSource _input;
    engine::Engine _engine;
    Gameplay* _gameplay = nullptr;
    Scenario* _scenario = nullptr;
    Map* _map = nullptr;
    UnitsPool* _unitsPool = nullptr;
};

} // namespace gridhold::test
