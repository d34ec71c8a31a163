/*
 * Drives a Scenario through a level harness in fixed steps and checks how waves are timed, counted
 * and announced. A test usually hands its waves to Start, which builds the scene and then
 * subscribes, so that starts, completions and the finish land in one ordered list of strings. From
 * there the test advances time, hurts or moves enemies taken from the registry, and compares
 * waves, groups and events. Many expected numbers rest on a step of 0.02 s and on the time left
 * over within it, so another step length would change them.
 */
#include "scenarios/TestScenes.h"

#include "content/enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"
#include "game/waves/ShowEnemiesPreviews.h"
#include "game/world/IUnitsRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gridhold;
using engine::LogLevel;
using test::TestScenes;

namespace {

class ScenarioTest : public ::testing::Test {
protected:
    // The difficulty is fixed when the harness is made, which is why another difficulty needs a
    // derived fixture and not a setting inside a test.
    explicit ScenarioTest(DifficultyLevel difficulty = DifficultyLevel::Hard)
        : harness(test::LevelHarness::Options {TestScenes::Enemies(), "Alliance", "Level_01_Alliance", difficulty})
    {
    }

    const Enemy& E(std::string_view id) const { return harness.GetEnemy(id); }
    EnemyGroupData Group(std::string_view enemy, int count, float delta = 2.0f, float startTime = 0.0f) const
    {
        return TestScenes::Group(E(enemy), "Main", count, delta, startTime);
    }

    // Builds the field with these Hard waves and records the scenario's events.
    void Start(std::vector<EnemyWaveData> waves)
    {
        // The scene must be complete before BuildScene takes it, and the scenario is fetched only
        // afterwards, because the subscriptions below need the one built from these waves.
        LevelScene scene = TestScenes::Field();
        scene.Waves.WavesHard = std::move(waves);
        harness.BuildScene(std::move(scene));
        Scenario& scenario = harness.GetScenario();
        subscriptions += scenario.OnWaveChanged.Subscribe([this](int wave) { events.push_back("started " + std::to_string(wave)); });
        subscriptions += scenario.OnWaveCompleted.Subscribe([this](int wave) { events.push_back("completed " + std::to_string(wave)); });
        subscriptions += scenario.OnFinished.Subscribe([this] { events.push_back("finished"); });
    }

    // Valid only once a scene is built, and the index is not checked.
    EnemyWave& Wave(int index) const { return *harness.GetScenario().Waves()[static_cast<std::size_t>(index)]; }
    EnemyGroup& GroupOf(int wave, int group = 0) const { return *Wave(wave).Groups()[static_cast<std::size_t>(group)]; }
    // Returns a copy of the registry's list, so callers can go on looping while enemies die or
    // join.
    std::vector<EnemyBaseController*> Enemies() const
    {
        const IUnitsRegistry::Enemies& enemies = harness.World().Units().GetActiveEnemies();
        return {enemies.begin(), enemies.end()};
    }
    // The flags of the played campaign's record.
    CampaignStateUtility State() { return CampaignStateUtility(harness.App().GetCampaignProgress(harness.Context())); }
    // Loops over the copy from Enemies, since a death can change the registry. Units that join
    // later, such as those released by a carrier, need another call.
    void KillAll()
    {
        for (EnemyBaseController* enemy : Enemies()) {
            enemy->TakeDamage(10000, DamageType::Energy, false);
        }
    }

    // Members are destroyed from the last to the first: the subscriptions go before the event list
    // they write to and before the harness that owns the scenario.
    test::LevelHarness harness;
    std::vector<std::string> events;
    engine::SubscriptionSet subscriptions;
};

class EasyScenarioTest : public ScenarioTest {
protected:
    EasyScenarioTest() : ScenarioTest(DifficultyLevel::Easy) {}
};

} // namespace

TEST_F(ScenarioTest, AWaveStartsInTheStepThatTakesItsCountdownPastItsDelayWithTheExcess)
{
    // Two steps make exactly 0.04 s: not past it yet.
    Start({TestScenes::Wave(0.04f, {Group("trooper", 1, 2.0f, 0.005f)})});
    harness.RunSeconds(0.04);
    EXPECT_FALSE(Wave(0).IsStarted());
    harness.Step();
    ASSERT_TRUE(Wave(0).IsStarted());
    EXPECT_EQ(events, std::vector<std::string> {"started 0"});
    // Three steps make 0.06 s, and the 0.02 s beyond the delay of 0.04 s becomes the wave's time.
    EXPECT_FLOAT_EQ(Wave(0).WaveTime(), 0.02f);
    // The group was due 0.005 s into the wave, so its enemy has walked the remaining 0.015 s.
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_NEAR(harness.GetPath("Main").Length() - Enemies().front()->DistanceToBase(), 0.015f, 1e-5f);
}

TEST_F(ScenarioTest, GroupsSpawnOnTheirScheduleAndLateEnemiesStartFurtherAlong)
{
    Start({TestScenes::Wave(0.0f, {Group("trooper", 3, 2.0f, 0.99f)})});
    std::vector<float> spawnTimes;
    int launched = 0;
    // Notes the wave's time whenever the launch count changes, so it relies on the enemies being
    // launched in different steps. The 10 s limit keeps a stalled group from hanging the test.
    harness.RunUntil(
        [&] {
            if (GroupOf(0).LaunchedEnemies() != launched) {
                launched = GroupOf(0).LaunchedEnemies();
                spawnTimes.push_back(Wave(0).WaveTime());
            }
            return launched == 3;
        },
        10.0);
    // Steps end on whole 0.02 s, so each enemy is spawned 0.01 s after its due time.
    ASSERT_EQ(spawnTimes.size(), 3u);
    // The enemies are due at 0.99, 2.99 and 4.99 s, and the steps that reach them end at 1, 3 and
    // 5 s.
    EXPECT_NEAR(spawnTimes[0], 1.0f, 1e-4f);
    EXPECT_NEAR(spawnTimes[1], 3.0f, 1e-4f);
    EXPECT_NEAR(spawnTimes[2], 5.0f, 1e-4f);
    const EnemyBaseController& last = *Enemies().back();
    EXPECT_NEAR(harness.GetPath("Main").Length() - last.DistanceToBase(), 0.01f, 1e-4f);
    // A group stops being active once its last enemy is launched, even though that enemy is still
    // walking.
    EXPECT_FALSE(GroupOf(0).IsActive());
}

TEST_F(ScenarioTest, TheNextCountdownStartsWithWhatTheLastArrivalLeftOfItsStep)
{
    // The trooper walks 1 unit a second; from 0.007 short of the base it arrives 0.013 s into
    // the step.
    Start({TestScenes::Wave(0.0f, {Group("trooper", 1)}), TestScenes::Wave(0.02f, {Group("trooper", 1)})});
    harness.Step();
    EnemyBaseController& walker = *Enemies().front();
    // Puts the enemy back on its own path close to the end, so that it arrives in the next step
    // without a full walk. Passing its group again keeps the arrival counted for the first wave.
    walker.SetPath(harness.GetPath("Main"), &GroupOf(0), 17.5f - 0.007f - 0.02f);
    harness.Step();
    // The scenario runs after the units in a step: 0.013 + 0.02 is past the second wave's delay
    // at once, and it starts with 0.013 s in hand.
    EXPECT_EQ(events, (std::vector<std::string> {"started 0", "completed 0", "started 1"}));
    EXPECT_NEAR(Wave(1).WaveTime(), 0.013f, 1e-4f);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_NEAR(harness.GetPath("Main").Length() - Enemies().front()->DistanceToBase(), 0.013f, 1e-4f);
}

TEST_F(ScenarioTest, EveryWaveCompletesInTurnAndTheScenarioFinishesOnce)
{
    Start({TestScenes::Wave(1.0f, {Group("trooper", 2, 0.5f)}), TestScenes::Wave(1.0f, {Group("car", 1), Group("trooper", 1, 2, 1)}),
           TestScenes::Wave(1.0f, {Group("tank", 1)})});
    // Created after Start, so messages from building the scene are not in it.
    engine::LogCapture log;
    for (int wave = 0; wave < 3; ++wave) {
        // Waits for the wave and its first group, as a countdown begins only when the previous
        // wave is completed.
        ASSERT_TRUE(harness.RunUntil([&] { return !Enemies().empty() && Wave(wave).IsStarted() && GroupOf(wave, 0).IsStarted(); }, 5.0));
        // Long enough for the latest arrivals: the second trooper of the first wave comes after
        // 0.5 s, the one in the second wave after 1 s.
        harness.RunSeconds(1.5);
        KillAll();
        harness.RunSeconds(0.1);
        KillAll();
    }
    // The extra time would let a second "finished" show up.
    harness.RunSeconds(3.0);
    const std::vector<std::string> expected {"started 0", "completed 0", "started 1", "completed 1", "started 2", "completed 2", "finished"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(log.Count(LogLevel::Info, "Scenario is finished!"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Dead Enemies 1 from 1"));
    // The last wave stays the current one, finished.
    EXPECT_EQ(harness.GetScenario().CurrentWaveIndex(), 2);
    EXPECT_TRUE(Wave(2).IsFinished());
}

// The registry is sized by the largest wave, the pools by what a wave can have walking at once:
// a long group sends its enemies one by one, and the first are gone before the last leave.
TEST_F(ScenarioTest, PoolsAreSizedByWhatAWaveCanHaveWalkingAndTheRegistryByTheLargestWave)
{
    Start({TestScenes::Wave(3.0f, {Group("trooper", 5), Group("car", 3)}),
           TestScenes::Wave(3.0f, {Group("trooper", 12, 0.0f), Group("trooper", 1000, 0.5f)})});
    const Scenario& scenario = harness.GetScenario();
    const double crossing = harness.GetPath("Main").Length() / E("trooper").Controller().DefaultSpeed;
    // Counts how many can be on the path at a pause of 0.5 s: a crossing of 17.5 s would give 35 +
    // 1 = 36.
    const int walking = static_cast<int>(std::floor(crossing / 0.5)) + 1;
    // Makes sure the crossing time limits the number and not the group's 1000 enemies; otherwise
    // the check below would prove little.
    ASSERT_LT(walking, 100);
    // A group without a pause sends one enemy per fixed step.
    EXPECT_EQ(scenario.EnemyWaveMaxAlive(E("trooper")), 12 + walking);
    // At most three cars can walk at once, so the pool gets the minimum size.
    EXPECT_EQ(scenario.EnemyWaveMaxAlive(E("car")), Scenario::MinimumEnemyPoolSize);
    // The second wave's 12 + 1000 enemies outnumber the 8 of the first.
    EXPECT_EQ(scenario.EnemyCountLimit(), 1012);
    EXPECT_FALSE(scenario.HasPlanes());
    // -1 means that no wave has planes; wave indexes start at 0.
    EXPECT_EQ(scenario.PlaneWaveIndex(), -1);
    EXPECT_TRUE(scenario.IsValid());
}

TEST_F(ScenarioTest, PlanesAndShieldsAreFoundByWave)
{
    Start({TestScenes::Wave(3.0f, {Group("trooper", 1)}), TestScenes::Wave(3.0f, {Group("shield_1", 1)}),
           TestScenes::Wave(3.0f, {TestScenes::Group(E("airplane"), "Air", 1)})});
    EXPECT_EQ(harness.GetScenario().EnergyWaveIndex(), 1);
    EXPECT_EQ(harness.GetScenario().PlaneWaveIndex(), 2);
    EXPECT_TRUE(Wave(2).HasPlanes());
    EXPECT_FALSE(Wave(2).HasShips());
}

TEST_F(ScenarioTest, AGroupWithoutAPathMakesTheScenarioInvalid)
{
    EnemyGroupData lost = Group("trooper", 1);
    // The group is otherwise valid, so the unknown path name alone has to make the scenario
    // invalid.
    lost.Path = "Nowhere";
    Start({TestScenes::Wave(3.0f, {lost})});
    EXPECT_FALSE(harness.GetScenario().IsValid());
}

TEST_F(ScenarioTest, ACarrierAddsTheUnitsItReleasesBeforeItsOwnDeathCounts)
{
    Start({TestScenes::Wave(0.0f, {Group("carrier_3", 1), Group("carrier_4", 1, 2.0f, 0.5f)})});
    harness.RunSeconds(4.0);
    std::vector<int> totalsAtDeath;
    // Reads the group's total inside the death event, because the order is the point: the released
    // units must already be included when the carrier's death is announced.
    subscriptions += harness.GetScenario().OnEnemyDie.Subscribe([&](EnemyBaseController& enemy) {
        totalsAtDeath.push_back(dynamic_cast<const EnemyGroup&>(*enemy.Group()).TotalEnemiesCount());
    });
    std::vector<EnemyBaseController*> carriers = Enemies();
    ASSERT_EQ(carriers.size(), 2u);
    const float threeAt = carriers[0]->DistanceToBase();
    const float fourAt = carriers[1]->DistanceToBase();
    carriers[0]->TakeDamage(1000, DamageType::Firearm, false);
    carriers[1]->TakeDamage(1000, DamageType::Firearm, false);
    // Each total is the carrier plus its load: 1 + 3 = 4 and 1 + 4 = 5.
    EXPECT_EQ(totalsAtDeath, (std::vector<int> {4, 5}));
    // The carrier is dead, but its three units are still to come, so the group has to stay open.
    EXPECT_FALSE(GroupOf(0).IsFinished());

    // Released units join after a quarter second, spread around the wreck, the first ahead.
    harness.Step();
    EXPECT_TRUE(Enemies().empty());
    // With the step above this makes 0.26 s, just past the quarter second.
    harness.RunSeconds(0.24);
    std::vector<float> offsets;
    for (EnemyBaseController* unit : Enemies()) {
        // The group tells which wreck a unit came from. A positive offset means that it is closer
        // to the base than the wreck.
        const float wreck = unit->Group() == &GroupOf(0) ? threeAt : fourAt;
        offsets.push_back(wreck - unit->DistanceToBase());
    }
    ASSERT_EQ(offsets.size(), 7u);
    // Units stand 0.5 apart. Three are centred on the wreck; four cannot be, so the extra one goes
    // in front at 1.0.
    const float expected[] {0.5f, 0.0f, -0.5f, 1.0f, 0.5f, 0.0f, -0.5f};
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(offsets[i], expected[i], 1e-4f) << i;
    }
    KillAll();
    EXPECT_TRUE(GroupOf(0).IsFinished());
    EXPECT_TRUE(Wave(0).IsFinished());
}

TEST_F(ScenarioTest, ATeleportedEnemyStartsOverWithWhatItHadLeftAndCountsOnce)
{
    Start({TestScenes::Wave(0.0f, {Group("shield_10", 1)})});
    harness.RunSeconds(3.0);
    EnemyBaseController& original = *Enemies().front();
    original.TakeDamage(1, DamageType::Energy, false);
    original.TakeDamage(20, DamageType::Firearm, false);
    // Read after both hits and not computed, so the test does not depend on how damage is split
    // between shield and health.
    const float health = original.CurrentHealth();
    const float shield = original.CurrentShield();
    original.Teleport();

    // For a while both the original and its copy are registered, yet the group's total stays at 1.
    ASSERT_EQ(Enemies().size(), 2u);
    EnemyBaseController& copy = *Enemies().back();
    EXPECT_NE(&copy, &original);
    EXPECT_FLOAT_EQ(copy.CurrentHealth(), health);
    EXPECT_FLOAT_EQ(copy.CurrentShield(), shield);
    EXPECT_FLOAT_EQ(copy.GetNode().GetPosition().x, -10.0f);
    EXPECT_EQ(GroupOf(0).TotalEnemiesCount(), 1);

    // By now the original has left the registry, and its leaving must not count as a completed
    // enemy; only the copy's death does.
    harness.RunSeconds(1.1);
    EXPECT_EQ(Enemies().size(), 1u);
    copy.TakeDamage(1000, DamageType::Energy, false);
    EXPECT_EQ(GroupOf(0).CompletedEnemies(), 1);
    EXPECT_EQ(events, (std::vector<std::string> {"started 0", "completed 0", "finished"}));
}

TEST_F(EasyScenarioTest, ADifficultyWithoutItsOwnWavesPlaysTheHardOnes)
{
    LevelScene scene = TestScenes::Field();
    scene.Waves.WavesHard = {TestScenes::Wave(3.0f, {Group("trooper", 4)})};
    // Different counts tell the lists apart: 4 means the Hard waves were used, 9 would mean the
    // overridden Normal ones.
    scene.Waves.WavesNormal = {TestScenes::Wave(3.0f, {Group("trooper", 9)})};
    scene.Waves.OverrideNormal = true;
    harness.BuildScene(std::move(scene));
    EXPECT_EQ(harness.GetScenario().TotalWavesCount(), 1);
    EXPECT_EQ(GroupOf(0).GetSettings().Count, 4);
}

TEST_F(ScenarioTest, EachNewEnemyKindIsPreviewedOnceWithTheFirstWaveThatBringsIt)
{
    // Five groups give three previews, because the second trooper group and the car in the second
    // wave repeat kinds already listed.
    Start({TestScenes::Wave(0.0f, {Group("trooper", 1), Group("car", 1), Group("trooper", 1)}),
           TestScenes::Wave(0.0f, {Group("car", 1)}), TestScenes::Wave(0.0f, {Group("tank", 1)})});
    const auto& previews = harness.GetScenario().GetSceneObject().GetComponent<ShowEnemiesPreviews>()->EnemyPreviewItems();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_EQ(previews[0].WaveIndex, 0);
    EXPECT_EQ(previews[0].EnemyToPreview, &E("trooper"));
    EXPECT_EQ(previews[1].WaveIndex, 0);
    EXPECT_EQ(previews[1].EnemyToPreview, &E("car"));
    EXPECT_EQ(previews[2].WaveIndex, 2);
    EXPECT_EQ(previews[2].EnemyToPreview, &E("tank"));

    std::vector<const Enemy*> shown;
    subscriptions += harness.GetScenario().OnShowEnemyPreview.Subscribe([&](const Enemy& enemy) { shown.push_back(&enemy); });
    // The card is due about 2 s after the start: nothing at 1.9 s, shown by 2.1 s.
    harness.RunSeconds(1.9);
    EXPECT_TRUE(shown.empty());
    harness.RunSeconds(0.2);
    // Only the first new kind of a wave gets its card; the car stays new.
    EXPECT_EQ(shown, std::vector<const Enemy*> {&E("trooper")});
    // Showing a card also stores its flag in the campaign record, which keeps that kind from being
    // new again.
    EXPECT_TRUE(State().GetBool("EnemyPreview_trooper", false));
    EXPECT_FALSE(State().GetBool("EnemyPreview_car", false));

    // Once every kind has been shown, a level has nothing to preview.
    for (const char* id : {"car", "tank"}) {
        State().SetBool(ShowEnemiesPreviews::ShownFlag(E(id)), true);
    }
    // A new component is needed because the first one listed its previews before these flags were
    // set.
    auto& again = harness.GetScenario().GetScene().CreateObject("Again").AddComponent<ShowEnemiesPreviews>();
    again.Init(&harness.GetScenario());
    EXPECT_FALSE(again.HasEnemiesPreviews());
    EXPECT_FALSE(again.HasEnemyForWave(0));
    EXPECT_EQ(again.GetEnemy(0, true), nullptr);
}

TEST_F(ScenarioTest, AWaveRunsItsSceneOperationsAtItsStartAndItsBriefingAfterItsDelay)
{
    LevelScene scene = TestScenes::Field();
    MapObjectData depot;
    depot.Name = "Depot";
    depot.Position = {0.5f, 3.5f};
    scene.MapObjects.push_back(depot);
    // The objective refers to the map object by name, so it has to match the depot's.
    scene.Objectives.push_back({ObjectiveKind::ObjectsToDestroy, {"Depot"}});
    EnemyWaveData wave = TestScenes::Wave(0.51f, {Group("trooper", 1)});
    wave.OnStartCustomEvents = {WaveStartOperation::ShowObjectiveTips};
    wave.HasBriefing = true;
    wave.BriefingDelay = 1.0f;
    wave.BriefingLocalizationKey = "BRIEFING_DESTROY_DEPOT";
    scene.Waves.WavesHard.push_back(wave);
    harness.BuildScene(std::move(scene));
    std::vector<std::string> briefings;
    subscriptions += harness.GetScenario().OnShowBriefing.Subscribe([&](const std::string& text, bool pause) {
        EXPECT_FALSE(pause);
        briefings.push_back(text);
    });
    harness.Step();
    // The marker exists before the wave starts but is inactive, so the test can hold on to it and
    // watch it being switched on.
    const engine::SceneObject* found = harness.GetEngine().GetScenes().GetActiveScene()->FindObject("ObjectiveMarker");
    ASSERT_NE(found, nullptr);
    const engine::SceneObject& marker = *found;

    // One step and 0.48 s make 0.50 s, still short of the 0.51 s delay; the next step reaches 0.52
    // s and starts the wave.
    harness.RunSeconds(0.48);
    EXPECT_FALSE(marker.IsActiveSelf());
    harness.Step();
    EXPECT_TRUE(marker.IsActiveSelf());
    // The briefing waits in game time: a pause holds it.
    harness.GetEngine().GetTime().SetTimeScale(0.0f);
    // Twice the briefing's delay passes here, but with a time scale of 0 none of it is game time.
    harness.RunSeconds(2.0);
    EXPECT_TRUE(briefings.empty());
    harness.GetEngine().GetTime().SetTimeScale(1.0f);
    harness.RunSeconds(1.0);
    // The event carries the translated text, not the key.
    EXPECT_EQ(briefings, std::vector<std::string> {harness.App().Texts().Translate("BRIEFING_DESTROY_DEPOT")});
}
