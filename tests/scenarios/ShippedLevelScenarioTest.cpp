/*
 * Plays shipped scenes with no towers and compares what happened with what the scene files
 * promise. ShippedScene does the work in its constructor: it loads the scene, subscribes to the
 * scenario's events and steps until the finish or the time limit, leaving an event log and one
 * record per wave for the tests to read. The parameterised test checks that no enemy is lost
 * between spawning and reaching the base. The two others pin exact numbers for helicopter waves
 * and for the waves of different difficulties and modes.
 */
#include "LevelHarness.h"

#include "content/enemies/Enemy.h"
#include "content/scenes/LevelSceneLoader.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"

#include <gtest/gtest.h>

using namespace gridhold;

namespace {

// What one wave did, counted from the scenario's events.
struct WaveRecord {
    // The counts come from two sources, which is what makes comparing them worthwhile. Spawned and
    // Completed are summed from the wave's groups when the wave completes; Arrived and Died are
    // counted one event at a time while it runs.
    int Spawned = 0;
    int Arrived = 0;
    int Died = 0;
    int Completed = 0;
};

// Plays a shipped scene against no defence until the scenario finishes.
class ShippedScene {
public:
    // The harness always gets the campaign's first level, whichever scene is played; the waves
    // come from the scene, so a scene of level 4 runs on the level data of level 1.
    ShippedScene(const std::string& scene, DifficultyLevel difficulty, const std::string& campaign)
        : harness(test::LevelHarness::Options {{}, campaign, campaign == "Alliance" ? "Level_01_Alliance" : "Level_01_Empire", difficulty})
    {
        harness.LoadScene(scene);
        Scenario& scenario = harness.GetScenario();
        // Sized before the handlers are attached, since they index into it without a check. The
        // handlers are in turn attached before the first step is taken, so the start of the first
        // wave is logged too.
        records.assign(static_cast<std::size_t>(scenario.TotalWavesCount()), {});
        subscriptions += scenario.OnWaveChanged.Subscribe([this](int wave) { events.push_back("started " + std::to_string(wave)); });
        subscriptions += scenario.OnWaveCompleted.Subscribe([this](int wave) {
            events.push_back("completed " + std::to_string(wave));
            for (const auto& group : Wave(wave).Groups()) {
                Record(wave).Spawned += group->TotalEnemiesCount();
                Record(wave).Completed += group->CompletedEnemies();
            }
        });
        subscriptions += scenario.OnFinished.Subscribe([this] { events.push_back("finished"); });
        subscriptions += scenario.OnEnemyReachedTarget.Subscribe([this](EnemyBaseController&) { ++Current().Arrived; });
        subscriptions += scenario.OnEnemyDie.Subscribe([this](EnemyBaseController&) { ++Current().Died; });
        // The limit is in simulated seconds. If it passes first, finished stays false and the
        // tests stop at their ASSERT instead of comparing half-filled records.
        finished = harness.RunUntil([this] { return !events.empty() && events.back() == "finished"; }, 1800.0);
    }

    EnemyWave& Wave(int index) const { return *harness.GetScenario().Waves()[static_cast<std::size_t>(index)]; }
    WaveRecord& Record(int wave) { return records[static_cast<std::size_t>(wave)]; }
    // An arrival or a death is credited to the wave that is current at that moment, which is right
    // only as long as a wave does not start before the enemies of the previous one are gone.
    WaveRecord& Current() { return Record(harness.GetScenario().CurrentWaveIndex()); }

    // Every enemy a wave brings: its groups' own and the troopers their carriers drop.
    int ExpectedEnemies(int wave) const
    {
        // Two helicopters that drop 3 troopers each count as 2 * (1 + 3) = 8; enemies without a
        // drop point count as themselves.
        int count = 0;
        for (const auto& group : Wave(wave).Groups()) {
            const EnemyControllerConfig& config = group->GetSettings().Enemy->Controller();
            count += group->GetSettings().Count * (1 + (config.HasDropPoint ? config.EnemiesToDropCount : 0));
        }
        return count;
    }

    std::vector<std::string> ExpectedEvents() const
    {
        // Two waves would give started 0, completed 0, started 1, completed 1, finished. Comparing
        // whole lists thus also proves that waves do not overlap, repeat or get skipped.
        std::vector<std::string> expected;
        for (int wave = 0; wave < harness.GetScenario().TotalWavesCount(); ++wave) {
            expected.push_back("started " + std::to_string(wave));
            expected.push_back("completed " + std::to_string(wave));
        }
        expected.push_back("finished");
        return expected;
    }

    // The harness is declared first and so destroyed last: the subscriptions, declared below it,
    // are dropped while the scenario still exists. The handlers hold this, so a ShippedScene must
    // stay where it was built.
    test::LevelHarness harness;
    std::vector<WaveRecord> records;
    std::vector<std::string> events;
    engine::SubscriptionSet subscriptions;
    bool finished = false;
};

struct SceneCase {
    const char* Scene;
    const char* Campaign;
};

class ShippedSceneTest : public ::testing::TestWithParam<SceneCase> {};

} // namespace

TEST_P(ShippedSceneTest, EveryEnemyOfEveryWaveReachesTheBaseUndefended)
{
    ShippedScene run(GetParam().Scene, DifficultyLevel::Hard, GetParam().Campaign);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.events, run.ExpectedEvents());
    for (int wave = 0; wave < static_cast<int>(run.records.size()); ++wave) {
        SCOPED_TRACE(wave);
        const WaveRecord& record = run.Record(wave);
        // Three independent checks: the groups brought as many enemies as their settings ask for,
        // all of them arrived, and the groups count them all as completed.
        EXPECT_EQ(record.Spawned, run.ExpectedEnemies(wave));
        EXPECT_EQ(record.Arrived, record.Spawned);
        EXPECT_EQ(record.Completed, record.Spawned);
        EXPECT_EQ(record.Died, 0);
    }
}

// The scene name becomes the test's name, so each scene may be listed only once; gtest refuses
// duplicate names within a suite.
INSTANTIATE_TEST_SUITE_P(NormalScenes, ShippedSceneTest,
                         ::testing::Values(SceneCase {"Level_01_Alliance", "Alliance"}, SceneCase {"Level_02_Alliance", "Alliance"},
                                           SceneCase {"Level_03_Alliance", "Alliance"}, SceneCase {"Level_04_Alliance", "Alliance"},
                                           SceneCase {"Level_05_Alliance", "Alliance"}, SceneCase {"Level_01_Empire", "Empire"},
                                           SceneCase {"Level_02_Empire", "Empire"}, SceneCase {"Level_03_Empire", "Empire"}),
                         [](const auto& testParam) { return std::string(testParam.param.Scene); });

TEST(ShippedLevelScenarioTest, HelicoptersAddTheTroopersTheyDropToTheirWave)
{
    ShippedScene run("Level_04_Alliance", DifficultyLevel::Hard, "Alliance");
    ASSERT_TRUE(run.finished);
    // Troopers, cars; airplanes; 2 helicopters with 3 troopers each, cars; tanks, airplanes;
    // 3 helicopters with 9 troopers, airplanes, tanks.
    const int spawned[] {14, 4, 14, 8, 22};
    ASSERT_EQ(run.records.size(), std::size(spawned));
    for (std::size_t wave = 0; wave < run.records.size(); ++wave) {
        EXPECT_EQ(run.records[wave].Spawned, spawned[wave]) << wave;
        EXPECT_EQ(run.records[wave].Arrived, spawned[wave]) << wave;
    }
}

TEST(ShippedLevelScenarioTest, DifficultiesAndModesPlayTheirOwnWaves)
{
    struct Case {
        const char* Scene;
        DifficultyLevel Difficulty;
        int FirstWave;
    };
    // The same scene opens with 6 enemies on Easy and 8 on Normal and Hard. The Heroic and Iron
    // scenes have counts of their own.
    const Case cases[] {
        {"Level_01_Alliance", DifficultyLevel::Hard, 8},
        {"Level_01_Alliance", DifficultyLevel::Easy, 6},
        {"Level_01_Alliance", DifficultyLevel::Normal, 8},
        {"Level_01_Alliance_Heroic", DifficultyLevel::Easy, 11},
        {"Level_01_Alliance_Iron", DifficultyLevel::Hard, 10},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Scene);
        // Nothing is stepped here: loading the scene already initialises the scenario for the
        // difficulty, and that is enough to read its waves.
        test::LevelHarness harness({{}, "Alliance", "Level_01_Alliance", testCase.Difficulty});
        harness.LoadScene(testCase.Scene);
        EXPECT_EQ(harness.GetScenario().TotalWavesCount(), 5);
        EXPECT_GT(harness.GetScenario().EnemyCountLimit(), 0);
        EXPECT_EQ(harness.GetScenario().Waves().front()->Groups().front()->GetSettings().Count, testCase.FirstWave);
    }
}
