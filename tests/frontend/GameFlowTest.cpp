/*
 * Drives the game without a window along one scripted path: splash, main menu, difficulty choice,
 * levels map, a level, and back to the map. The fixture owns the engine, a headless input and the
 * flow. The test calls the menus' own methods rather than sending taps, then ticks the engine so
 * that each request can take effect. Content is read from the source tree, while preferences and
 * the save go to a temporary folder that the fixture removes.
 */
#include "content/ContentDatabase.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "engine/input/HeadlessInputSource.h"
#include "engine/scene/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/GameFlow.h"
#include "frontend/LevelStage.h"
#include "game/app/AppServices.h"
#include "game/level/Gameplay.h"
#include "game/progress/CampaignProgress.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/UICampaignLevelButton.h"
#include "game/ui/UICampaignLevelDetailsPopup.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UIMainMenu.h"
#include "game/world/CampaignGameContext.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace gridhold::frontend {
namespace {

// The game as a player starts it, headless: the splash, the menus and a level they start.
class GameFlowTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        engine = std::make_unique<engine::Engine>();
        engine->GetInput().SetSource(&input);
        engine->SetPreferences(std::make_unique<engine::PreferenceStore>(folder / "preferences.json"));
        input.SetScreen(engine::ScreenMetrics::FullScreen(1920, 1080));
        std::string error;
        flow = GameFlow::Start(*engine, input, {GRIDHOLD_DATA_SOURCE_DIR, folder, "", [this] { ++quits; }}, error);
        ASSERT_NE(flow, nullptr) << error;
    }
    void TearDown() override
    {
        // The flow was started on this engine, so it goes first; the folder is removed once both
        // are gone.
        flow.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void Run(double seconds)
    {
        // Time passes in steps of 0.02 rather than one long tick, so Run(0.5) is about 25 frames.
        for (double t = 0.0; t < seconds; t += 0.02) {
            engine->Tick(0.02);
        }
    }
    // Runs until the scene loader has done, as a player waits for the gate to open.
    void Settle()
    {
        // A load that was just requested needs a moment to begin; without this run the loop could
        // see nothing in progress and end at once. The loop gives up after 500 frames, 10 seconds
        // of game time, and leaves the failure to the caller's next check.
        Run(0.1);
        for (int frame = 0; frame < 500 && SceneLoader::Instance(*engine).InProgress(); ++frame) {
            engine->Tick(0.02);
        }
    }
    std::string ActiveScene() { return engine->GetScenes().GetActiveScene()->GetName(); }

    // The process id keeps test processes that run at the same time out of each other's files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-flow-" + std::to_string(::getpid()));
    engine::HeadlessInputSource input;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<GameFlow> flow;
    int quits = 0;
};

TEST_F(GameFlowTest, TheSplashLeadsToTheMainMenuAndTheDetailsToTheLevelAndItsExitBackToTheMap)
{
    EXPECT_EQ(ActiveScene(), "Splash");
    Run(2.5);
    Settle();
    EXPECT_EQ(ActiveScene(), UIMainMenu::SceneName);

    UIMainMenu& menu = *engine->FindComponent<UIMainMenu>();
    menu.SelectCampaignMode();
    Run(0.5);
    const CampaignInfo& alliance = *flow->App().Content().GetLevelSettings().GetCampaign("Alliance");
    menu.StartNewGame(alliance);
    Run(0.5);
    menu.SelectDifficulty(DifficultyLevel::Easy);
    Settle();
    ASSERT_EQ(ActiveScene(), UILevelsMenu::SceneName);
    CampaignProgress& record = *flow->App().GetCampaignProgress(*flow->App().GetGame().GetContext());
    EXPECT_TRUE(record.IsInitialized);
    EXPECT_EQ(record.GetCurrentDifficultyLevel(), DifficultyLevel::Easy);

    UILevelsMenu& levels = *engine->FindComponent<UILevelsMenu>();
    levels.Popups().ShowLevelDetailsPopup(levels.LevelButtons().front()->TargetLevel());
    Run(0.8);
    levels.LevelDetails().StartLevel();
    Settle();
    ASSERT_NE(flow->Stage(), nullptr);
    EXPECT_EQ(flow->App().GetGame().GetContext()->GetLevel()->Id(), "Level_01_Alliance");
    EXPECT_NE(engine->GetScenes().GetSceneByName("Level_01_Alliance"), nullptr);
    // The difficulty picked in the main menu has to travel through the campaign's record into the
    // level's context.
    EXPECT_EQ(flow->App().GetGame().GetContext()->GetDifficultyLevel(), DifficultyLevel::Easy);

    // Leaving the level, even from a pause, comes back to the map at full speed.
    engine->GetTime().SetTimeScale(0.0f);
    // The time scale is still 0 here, so the way back must not wait on scaled time.
    flow->Stage()->GetGameplay().ExitGameplay();
    Settle();
    EXPECT_EQ(flow->Stage(), nullptr);
    EXPECT_EQ(ActiveScene(), UILevelsMenu::SceneName);
    EXPECT_FLOAT_EQ(engine->GetTime().TimeScale(), 1.0f);
    // The progress reached the file with the scene change.
    EXPECT_TRUE(std::filesystem::exists(folder / "save.dat"));
}

} // namespace
} // namespace gridhold::frontend
