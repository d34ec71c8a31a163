#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "frontend/LevelStage.h"
#include "frontend/SdlInputSource.h"
#include "game/app/AppServices.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/GameplayCamera.h"
#include "game/input/SelectorManager.h"
#include "game/input/SimpleSelector.h"
#include "game/input/UnitSelector.h"
#include "game/level/Gameplay.h"
#include "game/map/Map.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/TapElement.h"
#include "game/world/GameState.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace gridhold::frontend {
namespace {

using engine::Vector2;

// The first level in an engine fed by SDL events, as the window plays it: the screen is
// 1920 × 1080, so window and screen pixels agree but for the flipped y.
class LevelStageTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        engine.GetInput().SetSource(&source);
        std::string error;
        const LevelStage::Choice choice {.LevelId = "Level_01_Alliance",
                                         .Mode = LevelMode::Normal,
                                         .Difficulty = DifficultyLevel::Easy,
                                         .ContentFolder = GRIDHOLD_DATA_SOURCE_DIR,
                                         .DataFolder = folder,
                                         .Left = [this] { ++leaves; }};
        stage = LevelStage::Build(engine, choice, source, error);
        ASSERT_NE(stage, nullptr) << error;
        Frame();
    }
    void TearDown() override
    {
        stage.reset();
        std::filesystem::remove_all(folder);
    }

    void Frame() { engine.Tick(0.02); }
    // The stage's level world, which it set on the engine.
    const LevelWorld& World() const { return *LevelWorld::Of(engine); }

    // Presses and lifts the mouse over a world point.
    void ClickAt(Vector2 world)
    {
        // Screen points count y from the bottom and SDL counts it from the top, hence the
        // subtraction below: a point at screen height 300 is sent as 780.
        const Vector2 screen = World().Camera()->GetTargetCamera()->WorldToScreenPoint(world);
        SDL_Event event {};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(screen.x);
        event.button.y = static_cast<int>(1080.0f - screen.y);
        source.HandleEvent(event);
        // The press gets a frame of its own, so the level sees a touch begin before it sees it
        // end.
        Frame();
        // The event is reused, so the release keeps the button and position of the press and makes
        // a click, not a drag. Two frames follow to let the level act on it.
        event.type = SDL_MOUSEBUTTONUP;
        source.HandleEvent(event);
        Frame();
        Frame();
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-stage-" + std::to_string(::getpid()));
    engine::Engine engine;
    SdlInputSource source;
    std::unique_ptr<LevelStage> stage;
    // How often the level played alone was left.
    int leaves = 0;
};

TEST_F(LevelStageTest, ClickingAnEnemyMarksItAsEveryTowersTarget)
{
    // Waits for the first enemy for at most 3000 frames, which is 60 seconds of level time.
    for (int frame = 0; frame < 3000 && World().Units().GetActiveEnemies().empty(); ++frame) {
        Frame();
    }
    ASSERT_FALSE(World().Units().GetActiveEnemies().empty());
    EnemyBaseController& enemy = *World().Units().GetActiveEnemies().front();
    // Pause first, so the enemy stays where the click lands.
    stage->TogglePause();
    Frame();
    ClickAt(enemy.GetNode().GetPosition().XY());
    // The click has to do two things: give the selector a target and switch on the object that
    // shows it.
    const UnitSelector& arrow = *stage->GetPresentation().Level().Selectors().GetSelectors().Unit;
    EXPECT_TRUE(arrow.HasTarget());
    EXPECT_TRUE(arrow.CachedSceneObject().IsActiveSelf());
}

TEST_F(LevelStageTest, ClickingAFreeCellFramesItForBuilding)
{
    Map& map = *engine.FindComponent<Map>();
    // Looks for the first plain cell with nothing on it whose screen point lies well inside the
    // picture. The margins matter because the click goes through screen pixels, and a cell near or
    // beyond the edge might not receive it.
    const TileController* free = nullptr;
    for (const TileController* tile : map.GetAllTiles()) {
        if (tile->Type() == TileType::Simple && tile->GetInnerObject() == nullptr) {
            const Vector2 screen = World().Camera()->GetTargetCamera()->WorldToScreenPoint(tile->Position());
            if (screen.x > 100 && screen.x < 1800 && screen.y > 100 && screen.y < 1000) {
                free = tile;
                break;
            }
        }
    }
    ASSERT_NE(free, nullptr);
    ClickAt(free->Position());
    const SimpleSelector& frame = *stage->GetPresentation().Level().Selectors().GetSelectors().Tile;
    EXPECT_TRUE(frame.CachedSceneObject().IsActiveSelf());
    // An active frame alone would not show that the right cell was picked, so its position is
    // compared too.
    EXPECT_EQ(frame.CachedNode().GetPosition().XY(), free->Position());
}

TEST_F(LevelStageTest, SpaceAndFPauseAndSpeedUpThroughTheLevelController)
{
    // The stage's toggles are called directly, without key events. Lifting the pause must bring
    // back the speed chosen before it, 2, and not the normal 1.
    stage->ToggleSpeed();
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);
    stage->TogglePause();
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
    stage->TogglePause();
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);
}

TEST(LevelStageLanguage, TheChosenLanguageTranslatesTheLevelAndAnUnknownOneIsRefused)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& [language, expected] : {std::pair {"ru", "ru"}, {"xx", ""}}) {
        // Each language gets a fresh engine and input, so nothing of one pass carries over to the
        // next.
        engine::Engine engine;
        SdlInputSource person;
        engine.GetInput().SetSource(&person);
        std::string error;
        LevelStage::Choice choice {.LevelId = "Level_01_Alliance", .ContentFolder = GRIDHOLD_DATA_SOURCE_DIR, .DataFolder = folder};
        choice.Language = language;
        auto stage = LevelStage::Build(engine, choice, person, error);
        if (std::string(expected).empty()) {
            EXPECT_EQ(stage, nullptr);
            // A refusal must name the language asked for and list those the content has.
            EXPECT_EQ(error, "No language xx in the content; it has en, ru.");
        } else {
            ASSERT_NE(stage, nullptr) << error;
            EXPECT_EQ(stage->GetApp().Texts().CurrentLanguage(), expected);
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(LevelStageBot, TheGreedyBotBuildsTowersWhileThePersonsClicksStillCount)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gridhold-bot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The block ends the stage and the engine before the folder they used is removed.
        engine::Engine engine;
        SdlInputSource person;
        engine.GetInput().SetSource(&person);
        std::string error;
        const LevelStage::Choice choice {.LevelId = "Level_01_Alliance",
                                         .Mode = LevelMode::Normal,
                                         .Difficulty = DifficultyLevel::Easy,
                                         .ContentFolder = GRIDHOLD_DATA_SOURCE_DIR,
                                         .Bot = "greedy",
                                         .DataFolder = folder};
        auto stage = LevelStage::Build(engine, choice, person, error);
        ASSERT_NE(stage, nullptr) << error;
        // The bot gets 1500 frames, 30 seconds of level time, to build something.
        for (int frame = 0; frame < 1500; ++frame) {
            stage->BeforeFrame();
            engine.Tick(0.02);
        }
        int towers = 0;
        for (const TileController* tile : engine.FindComponent<Map>()->GetAllTiles()) {
            // A cell may hold nothing or something other than a tower; the cast gives null for
            // both, so neither is counted.
            towers += dynamic_cast<const TowerBaseController*>(tile->GetInnerObject()) != nullptr ? 1 : 0;
        }
        EXPECT_GT(towers, 0);
        // The person's key still reaches the level beside the bot's taps.
        SDL_Event key {};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_W;
        person.HandleEvent(key);
        engine.Tick(0.02);
        EXPECT_TRUE(engine.GetInput().GetKey(engine::Key::W));
    }
    std::filesystem::remove_all(folder);
}

// A restart from a result menu plays the level again from its start, in the same window.
// Wins the level and taps a button of its victory menu once it takes presses.
void TapOnVictoryMenu(LevelStage& stage, engine::Engine& engine, engine::UiButton& (VictoryMenuScreen::*button)() const)
{
    stage.GetGameplay().ForceCompleteLevel();
    VictoryMenuScreen& victory = stage.GetPresentation().Level().LevelCompleteMenu();
    for (int frame = 0; frame < 300 && !TapElement((victory.*button)()); ++frame) {
        stage.BeforeFrame();
        engine.Tick(0.02);
    }
    ASSERT_TRUE(victory.Shown());
    stage.BeforeFrame();
    engine.Tick(0.02);
}

TEST_F(LevelStageTest, ARestartFromTheVictoryMenuPlaysTheLevelAgainFromItsStart)
{
    Gameplay& first = stage->GetGameplay();
    const int startMoney = first.Money();
    first.SetMoney(startMoney + 500);
    TapOnVictoryMenu(*stage, engine, &VictoryMenuScreen::RestartButton);

    Gameplay& again = stage->GetGameplay();
    EXPECT_EQ(again.GetState(), GameState::Play);
    EXPECT_EQ(again.Money(), startMoney);
    EXPECT_FALSE(stage->GetPresentation().Level().LevelCompleteMenu().Shown());
    EXPECT_EQ(engine.FindComponent<Gameplay>(), &again);
    EXPECT_EQ(leaves, 0);
}

TEST_F(LevelStageTest, ExitFromTheVictoryMenuLeavesALevelPlayedAloneOnce)
{
    Gameplay& played = stage->GetGameplay();
    TapOnVictoryMenu(*stage, engine, &VictoryMenuScreen::ExitButton);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(&stage->GetGameplay(), &played);

    stage->BeforeFrame();
    EXPECT_EQ(leaves, 1);
}

} // namespace
} // namespace gridhold::frontend
