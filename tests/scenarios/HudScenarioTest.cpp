// What the HUD shows during a played level is what the simulator reports of it: lives, money and
// the wave, at every frame, while the greedy bot builds, upgrades and fires its abilities and
// boosters.
#include "game/level/GameplayTestLevel.h"

#include "engine/ui/UiText.h"
#include "game/level/Gameplay.h"
#include "game/sim/GreedyBot.h"
#include "game/sim/Simulation.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/LevelMenus.h"
#include "game/waves/Scenario.h"
#include "game/world/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace gridhold {
namespace {

TEST(HudScenarioTest, TheLabelsShowTheLevelsLivesMoneyAndWaveAtEveryFrame)
{
    test::GameplayTestLevel::Options options;
    options.Level = "Level_05_Alliance";
    options.Difficulty = DifficultyLevel::Normal;
    test::GameplayTestLevel level(std::move(options));
    GreedyBot bot(level.GetEngine(), level.Presentation());
    const Gameplay& gameplay = level.GetGameplay();
    const Scenario& scenario = level.GetScenario();
    const GameplayHud& hud = level.Presentation().Hud();
    const std::string wavePrefix = level.App().Texts().Translate("GAMEPLAY_WAVE_INFO") + " ";

    std::set<int> livesShown;
    std::set<int> moneyShown;
    std::set<int> wavesShown;
    int frame = 0;
    for (; frame < 60000 && gameplay.GetState() != GameState::Finished; ++frame) {
        bot.Act();
        level.RunFrames(1);
        // Before the first wave begins the counter already names it.
        const int waveNumber = std::max(1, Simulation::WaveNumber(scenario));
        const std::string wave = wavePrefix + std::to_string(waveNumber) + "/" + std::to_string(scenario.TotalWavesCount());
        ASSERT_EQ(hud.LifeLabel().GetText(), std::to_string(gameplay.Lifes())) << "frame " << frame;
        ASSERT_EQ(hud.MoneyLabel().GetText(), std::to_string(gameplay.Money())) << "frame " << frame;
        ASSERT_EQ(hud.WaveLabel().GetText(), wave) << "frame " << frame;
        livesShown.insert(gameplay.Lifes());
        moneyShown.insert(gameplay.Money());
        wavesShown.insert(waveNumber);
    }
    // The run went the whole way and the labels had something to follow.
    EXPECT_EQ(gameplay.GetState(), GameState::Finished);
    EXPECT_TRUE(level.Presentation().LevelCompleteMenu().Shown() || level.Presentation().LevelDefeatMenu().IsShown());
    EXPECT_GT(livesShown.size(), 1u);
    EXPECT_GT(moneyShown.size(), 20u);
    EXPECT_EQ(static_cast<int>(wavesShown.size()), scenario.TotalWavesCount());
}

} // namespace
} // namespace gridhold
