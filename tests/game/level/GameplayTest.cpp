#include "GameplayTestLevel.h"
#include "scenarios/TestScenes.h"

#include "content/levels/CampaignLevel.h"
#include "content/units/Unit.h"
#include "engine/core/Log.h"
#include "game/app/AppStat.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/progress/CampaignProgress.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/TowerRules.h"
#include "engine/ui/UiButton.h"
#include "game/input/MapObjectSelector.h"
#include "game/input/SelectorManager.h"
#include "game/input/UnitSelector.h"
#include "game/ui/CloudControls.h"
#include "game/ui/CloudMenu.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/HeadlessNewEnemyMenu.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/MenuPanel.h"
#include "game/ui/TapElement.h"
#include "game/ui/WaveMessage.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"
#include "game/world/IUnitsRegistry.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

using engine::Vector2;
using nlohmann::json;

// Cells of the test field: two beside the road (y = 0.5), a building behind them, bare road far
// from where the enemies walk.
constexpr Vector2 GunCell {-5.5f, 1.5f};
// One cell to the right of GunCell, for tests that need a second tower while the first cell is
// taken.
constexpr Vector2 SecondCell {-4.5f, 1.5f};
// Directly above GunCell, which puts the building within the gun's reach: the targeting tests
// expect a gun there to take it.
constexpr Vector2 BuildingCell {-5.5f, 2.5f};
constexpr Vector2 FarRoad {4.5f, 0.5f};
// Goes into the scene in OnField and into the expected balance of the income test, so both move
// together when it changes.
constexpr int BuildingReward = 30;

// What a test may vary in the scene. Tests fill it with designated initializers, which must name
// the fields in the order they are declared here.
struct Field {
    // Zero does not mean a level without waves: OnField then adds a wave that waits far longer
    // than a test runs.
    int Troopers = 0;
    // Seconds before the troopers set off.
    float Delay = 1.0f;
    // When set, the level has to see the building destroyed, and outliving the waves is no longer
    // enough to win.
    bool BuildingIsObjective = false;
    // Requests attached to the start of the one wave, kept in order because a later one overrides
    // an earlier one.
    std::vector<WaveStartOperation> WaveStart;
};

// The battlefield's test field with a building beside the road and one wave of troopers
// walking the straight road to the base (a wave that never comes when there are none).
GameplayTestLevel::Options OnField(Field field, std::vector<TestContent::Edit> edits = {})
{
    GameplayTestLevel::Options options;
    options.Edits = std::move(edits);
    // The field is captured by value because the lambda is stored in the options and called after
    // this function has returned.
    options.Scene = [field](const ContentDatabase& content) {
        LevelScene scene = TestScenes::Field();
        MapObjectData building;
        building.Name = "Depot";
        building.Position = BuildingCell;
        building.Reward = BuildingReward;
        scene.MapObjects.push_back(building);
        if (field.BuildingIsObjective) {
            // The objective finds its building by name, so this string must stay equal to the Name
            // given above.
            scene.Objectives.push_back({ObjectiveKind::ObjectsToDestroy, {"Depot"}});
        }
        const Enemy& trooper = *content.Enemies().Find("trooper");
        // A level whose waves are over gets decided, so an idle level still needs a wave to come.
        // With Troopers = 0 the wave holds one trooper and a delay of 1e6 seconds; with Troopers =
        // 3 and the default delay it holds three that set off after one second.
        const bool waits = field.Troopers == 0;
        scene.Waves.WavesHard.push_back(
            TestScenes::Wave(waits ? 1e6f : field.Delay, {TestScenes::Group(trooper, "Main", waits ? 1 : field.Troopers)}));
        // back() is the wave pushed just above, so the requests belong to the troopers' wave.
        scene.Waves.WavesHard.back().OnStartCustomEvents = field.WaveStart;
        return scene;
    };
    return options;
}

TestContent::Edit EditLevel(std::function<void(json&)> change)
{
    // The edit reaches the first Alliance level alone. A test that picks another level through
    // Options::Level has to write its own edit.
    return {"levels/Level_01_Alliance.json", std::move(change)};
}

// Through the player's entry points: a tap on the cell, then the tower in the placement cloud.
TowerBaseController* Build(GameplayTestLevel& level, Vector2 cell, std::string_view unit)
{
    // The tap has to come first: it opens the cloud that the tower is then chosen from.
    level.Tap(cell);
    level.ChooseTower(level.GetUnit(unit));
    // The result is read from the cell and not from the menu, so a refused build comes back as
    // null. The tests of refusals rely on that, and callers that expect a tower check for null
    // before using it.
    return dynamic_cast<TowerBaseController*>(level.GetMap().GetTile(cell)->GetInnerObject());
}

// Null while no enemy is active, which makes it usable as a RunUntil condition. It looks at the
// registry anew on each call, so a caller that wants to follow one enemy keeps the pointer itself.
EnemyBaseController* FirstEnemy(GameplayTestLevel& level)
{
    const auto& enemies = level.World().Units().GetActiveEnemies();
    return enemies.empty() ? nullptr : enemies.front();
}

// Dereferences without a check, so it may be called only while the building is on its cell.
MapObject& Building(GameplayTestLevel& level)
{
    return *level.GetMap().GetTile(BuildingCell)->GetMapObject();
}

// The scale the engine clock runs at, which is not the same as Gameplay::GameSpeed: after a defeat
// this one is 0 while the game speed is back at 1.
float TimeScale(GameplayTestLevel& level)
{
    return level.GetEngine().GetTime().TimeScale();
}

// Asks the selector for a target, so a test can tell a cleared selection in Gameplay from an arrow
// left behind on the map.
bool UnitArrowShown(GameplayTestLevel& level)
{
    return level.Selectors().GetSelectors().Unit->HasTarget();
}

// The counterpart for map objects. Units and buildings have separate selectors, so a test has to
// ask the one that fits its target.
bool ObjectArrowShown(GameplayTestLevel& level)
{
    return level.Selectors().GetSelectors().Object->HasTarget();
}

TEST(GameplayTest, DoubleSpeedSurvivesAPauseAndIsResetWhenTheLevelEnds)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    GameplayHud& hud = level.Presentation().Hud();

    ASSERT_TRUE(TapElement(hud.SpeedButton()));
    EXPECT_EQ(TimeScale(level), 2.0f);
    EXPECT_TRUE(hud.IsSelected(hud.SpeedButton()));
    // Pausing overrides the scale but keeps the chosen speed: the clock goes 2, 0 and back to 2
    // when the same button is tapped again.
    ASSERT_TRUE(TapElement(hud.PauseButton()));
    EXPECT_EQ(TimeScale(level), 0.0f);
    EXPECT_TRUE(hud.IsSelected(hud.PauseButton()));
    ASSERT_TRUE(TapElement(hud.PauseButton()));
    EXPECT_EQ(TimeScale(level), 2.0f);
    EXPECT_FALSE(hud.IsSelected(hud.PauseButton()));

    // The level is failed while double speed is on, so the checks below show that the end clears
    // it and not that it was never set.
    level.GetGameplay().ForceFailLevel();
    EXPECT_EQ(TimeScale(level), 0.0f);
    // The clock stands still because the level is over, yet the speed setting itself returns to
    // normal, and both buttons lose their highlight with it.
    EXPECT_EQ(level.GetGameplay().GameSpeed(), 1.0f);
    EXPECT_FALSE(hud.IsSelected(hud.SpeedButton()));
    EXPECT_FALSE(hud.IsSelected(hud.PauseButton()));
}

TEST(GameplayTest, ASpeedChangeWhilePausedWaitsForTheResume)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    GameplayHud& hud = level.Presentation().Hud();

    TapElement(hud.PauseButton());
    // The button reacts at once, but the clock must stay at 0: applying the new speed right away
    // would set a paused level moving.
    TapElement(hud.SpeedButton());
    EXPECT_TRUE(hud.IsSelected(hud.SpeedButton()));
    EXPECT_EQ(TimeScale(level), 0.0f);
    TapElement(hud.PauseButton());
    EXPECT_EQ(TimeScale(level), 2.0f);
}

TEST(GameplayTest, ThePauseMenuGoesBackToTheStateItWasOpenedIn)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    GameplayHud& hud = level.Presentation().Hud();
    PauseMenuScreen& menu = level.Presentation().PauseMenu();
    // The level resumes once the menu has faded out.
    const auto pressContinue = [&] {
        // A failed ASSERT leaves only this lambda, not the test, so the checks after the call
        // still run.
        ASSERT_TRUE(level.TapWhenReady(menu.ContinueButton()));
        // The small extra time carries the run past the end of the fade, so the state is not read
        // on its last frame.
        level.RunSeconds(MenuPanel::AnimationTime + 0.05);
    };

    // First round: the game is already paused by the button when the menu opens, so continuing has
    // to leave it paused.
    TapElement(hud.PauseButton());
    TapElement(hud.SettingsButton());
    EXPECT_TRUE(menu.IsShown());
    pressContinue();
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Paused);

    // Second round: this tap lifts the pause left over from the first, so the menu is now opened
    // from a running game.
    TapElement(hud.PauseButton());
    TapElement(hud.SettingsButton());
    // The state is Paused in both rounds while the menu is up, so the current state alone cannot
    // tell where to go back to. The level has to remember the one from before.
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Paused);
    pressContinue();
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Play);
    EXPECT_EQ(TimeScale(level), 1.0f);
}

// Closing a menu that was opened before the end must not set a finished level going again.
TEST(GameplayTest, AFinishedLevelStaysFinished)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    Gameplay& gameplay = level.GetGameplay();

    // Opened during play, so the menu's continue would lead back to Play if the end of the level
    // did not take precedence.
    TapElement(level.Presentation().Hud().SettingsButton());
    gameplay.ForceFailLevel();
    // The pause menu's continue, had it come through under the defeat menu.
    gameplay.ContinueGameplay();
    // Two more ways of asking for play. Each has to respect the finished state by itself, since
    // none of them goes through the menu.
    gameplay.ForcePlay();
    gameplay.SwitchGameplay();

    EXPECT_EQ(gameplay.GetState(), GameState::Finished);
    EXPECT_EQ(TimeScale(level), 0.0f);
}

TEST(GameplayTest, TappingTheSelectedEnemyOrBareRoadDeselectsIt)
{
    GameplayTestLevel level(OnField({.Troopers = 1}));
    ASSERT_TRUE(level.RunUntil([&] { return FirstEnemy(level) != nullptr; }, 5.0));
    level.RunSeconds(1.0);
    EnemyBaseController& enemy = *FirstEnemy(level);
    // The position is read at each tap because the trooper keeps walking; a stored point would
    // soon miss it.
    auto tapEnemy = [&] { level.Tap(enemy.GetNode().GetPosition().XY()); };

    tapEnemy();
    EXPECT_EQ(level.GetGameplay().CurrentSelectedTarget(), &enemy);
    EXPECT_TRUE(UnitArrowShown(level));
    tapEnemy();
    EXPECT_EQ(level.GetGameplay().CurrentSelectedTarget(), nullptr);
    EXPECT_FALSE(UnitArrowShown(level));

    // Selects the enemy once more, so that the tap on the road has something to deselect.
    tapEnemy();
    level.Tap(FarRoad);
    EXPECT_EQ(level.GetGameplay().CurrentSelectedTarget(), nullptr);
    EXPECT_FALSE(UnitArrowShown(level));
}

TEST(GameplayTest, ASelectedEnemyThatLeavesPlayIsForgotten)
{
    GameplayTestLevel level(OnField({.Troopers = 1}));
    ASSERT_TRUE(level.RunUntil([&] { return FirstEnemy(level) != nullptr; }, 5.0));
    level.RunSeconds(1.0);
    EnemyBaseController& enemy = *FirstEnemy(level);
    level.Tap(enemy.GetNode().GetPosition().XY());
    // Without this the last check would pass even if the tap had missed and nothing had ever been
    // selected.
    ASSERT_EQ(level.GetGameplay().CurrentSelectedTarget(), &enemy);

    // Damage far beyond the trooper's health kills it within this call. The selection is checked
    // with no frame in between, so it has to be dropped as part of the death and not on a later
    // update.
    enemy.TakeDamage(1e6f, DamageType::Energy, false);
    EXPECT_EQ(level.GetGameplay().CurrentSelectedTarget(), nullptr);
}

TEST(GameplayTest, TappingTheMarkedBuildingAgainReleasesEveryTower)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    auto* gun = dynamic_cast<GunTowerController*>(Build(level, GunCell, "gun"));
    ASSERT_NE(gun, nullptr);
    MapObject& building = Building(level);

    level.Tap(BuildingCell);
    EXPECT_EQ(level.GetGameplay().CurrentSelectedTarget(), &building);
    EXPECT_TRUE(ObjectArrowShown(level));
    // Marking a building is an order to the towers as well: the gun that already stands takes it
    // as its target.
    EXPECT_EQ(gun->Target(), &building);

    level.Tap(BuildingCell);
    EXPECT_EQ(level.GetGameplay().CurrentSelectedTarget(), nullptr);
    EXPECT_FALSE(ObjectArrowShown(level));
    // The release has to reach the towers too. Clearing only the selection would leave the gun
    // firing at a building the player has let go.
    EXPECT_EQ(gun->Target(), nullptr);
}

TEST(GameplayTest, ATowerBuiltWhileATargetIsMarkedTakesItOnlyIfItShootsAtGround)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    // Marked before there is any tower, so the target has to be handed over when a tower is built.
    // The taps on free cells inside Build must not drop the mark either, unlike a tap on bare
    // road.
    level.Tap(BuildingCell);

    auto* gun = dynamic_cast<GunTowerController*>(Build(level, GunCell, "gun"));
    auto* antiAir = dynamic_cast<GunTowerController*>(Build(level, SecondCell, "antiair"));
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(antiAir, nullptr);
    EXPECT_EQ(gun->Target(), &Building(level));
    // The building stands on the ground, so the anti-air tower starts without a target although
    // one is marked.
    EXPECT_EQ(antiAir->Target(), nullptr);
}

TEST(GameplayTest, BuildingTakesThePriceAndSellingRefundsTheSellPriceAndFreesTheCell)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    Gameplay& gameplay = level.GetGameplay();
    const int startMoney = gameplay.Money();
    // Taken from the same specs the game uses, so the test holds for whatever the gun costs.
    const int price = level.GetUnitsPool().GetUnitSpecs().BuildPrice(level.GetUnit("gun"));

    TowerBaseController* gun = Build(level, GunCell, "gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gameplay.Money(), startMoney - price);

    // Read before the sale, because the sale takes the tower off the map and the pointer is not to
    // be used after it.
    const int refund = gun->SellPrice();
    level.Tap(GunCell);
    level.ChooseSell();
    // The sum is built from the start money, so it shows both bookings: the price went out once
    // and the refund came in once.
    EXPECT_EQ(gameplay.Money(), startMoney - price + refund);
    EXPECT_EQ(level.GetMap().GetTile(GunCell)->GetInnerObject(), nullptr);
}

TEST(GameplayTest, AnUpgradeChargesTheNextLevelAndKeepsTheMarkedBuilding)
{
    GameplayTestLevel::Options options = OnField({});
    // Opens the gun's second level; with no research the upgrade would be refused, as the next
    // test shows.
    options.Progress = GameplayTestLevel::LevelsResearched("gun", 2);
    GameplayTestLevel level(std::move(options));
    level.RunFrames(1);
    Gameplay& gameplay = level.GetGameplay();
    auto* gun = dynamic_cast<GunTowerController*>(Build(level, GunCell, "gun"));
    ASSERT_NE(gun, nullptr);
    level.Tap(BuildingCell);
    // Taken after the gun has been paid for, so the difference below is the upgrade alone.
    const int money = gameplay.Money();
    // Asked for before upgrading, while it still means the step from the first level to the
    // second.
    const int price = gun->CurrentUpgradePrice();

    level.Tap(GunCell);
    level.ChooseUpgrade();
    // Levels count from 0 here, so 1 is the second level.
    EXPECT_EQ(gun->CurrentLevel(), 1);
    EXPECT_EQ(gameplay.Money(), money - price);
    EXPECT_EQ(gun->Target(), &Building(level));
}

// Without research the details cloud shows the next level locked, and a request for it that
// comes anyway is refused: the tower stays at its first level and keeps the money.
TEST(GameplayTest, AnUpgradeIntoALevelResearchHasNotOpenedIsRefused)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    Gameplay& gameplay = level.GetGameplay();
    TowerBaseController* gun = Build(level, GunCell, "gun");
    ASSERT_NE(gun, nullptr);
    // Plenty of money, so that the refusal can come from research alone.
    gameplay.SetMoney(10000);
    CloudControls& controls = level.Clouds();

    level.Tap(GunCell);
    EXPECT_EQ(controls.UpgradeOfferFor(*gun), TowerRules::UpgradeOffer::Locked);
    // Choosing a locked upgrade does nothing, and the cloud staying open is the sign of it.
    level.ChooseUpgrade();
    EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::TowerDetails);
    // Raises the request past the button, so the check in the game itself is tested and not just
    // the one in the menu.
    controls.OnUpgradeTower.Raise(*gun, *level.GetMap().GetTile(GunCell));
    EXPECT_EQ(gun->CurrentLevel(), 0);
    EXPECT_EQ(gameplay.Money(), 10000);
}

// A unit of another side is in no menu of this one: a request to build it is refused.
TEST(GameplayTest, ATowerOfAnotherSideCannotBeBuilt)
{
    const TestContent::Edit noLaser {"sides/Alliance.json", [](json& side) {
                                         auto& units = side["DefenseUnits"];
                                         // std::remove only moves the remaining names forward; the
                                         // erase is what shortens the array.
                                         units.erase(std::remove(units.begin(), units.end(), "laser"), units.end());
                                     }};
    GameplayTestLevel level(OnField({}, {noLaser}));
    level.RunFrames(1);
    const int money = level.GetGameplay().Money();

    EXPECT_FALSE(level.Clouds().IsTowerOffered(level.GetUnit("laser")));
    // The laser is not in the cloud, so choosing it has no effect and the cell stays empty.
    EXPECT_EQ(Build(level, GunCell, "laser"), nullptr);
    // The same request without the menu, which has to be refused without taking the money.
    level.Clouds().OnPlaceTower.Raise(*level.GetMap().GetTile(GunCell), level.GetUnit("laser"));
    EXPECT_EQ(level.GetGameplay().Money(), money);
    EXPECT_EQ(level.GetMap().GetTile(GunCell)->GetInnerObject(), nullptr);
}

// Heroic and Iron rules of one level: the laser taken away and the towers capped at their second
// level, while the gun's third level is researched. The Normal mode of the level has neither.
TEST(GameplayTest, AModeTakesItsRestrictedTowersAwayAndCapsTheTowerLevel)
{
    // The mode is the prefix of the keys: "Heroic" writes HeroicTowersRestriction,
    // HeroicMaxTowerLevel and so on. It is copied into the inner lambda because the edit runs
    // after this call has ended.
    const auto restrictLaserAndCapAtTwo = [](std::string mode) {
        return EditLevel([mode](json& level) {
            level[mode + "TowersRestriction"] = true;
            level[mode + "TowerRestrictions"] = json::array({"laser"});
            level[mode + "TowerLevelRestriction"] = true;
            level[mode + "MaxTowerLevel"] = 2;
        });
    };
    // The level reached is the smaller of research (3) and the mode's cap (2 or none). Normal
    // stops at 3 with a further level that research has not opened, hence Locked; the capped modes
    // stop at 2 with nothing more to open, hence Maxed.
    const struct {
        LevelMode Mode;
        bool LaserOffered;
        int HighestGunLevel;
        TowerRules::UpgradeOffer Then;
    } cases[] = {{LevelMode::Normal, true, 3, TowerRules::UpgradeOffer::Locked},
                 {LevelMode::Heroic, false, 2, TowerRules::UpgradeOffer::Maxed},
                 {LevelMode::Iron, false, 2, TowerRules::UpgradeOffer::Maxed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        // Both modes' rules are in the file in all three cases, so the Normal case also shows that
        // it ignores the rules of the others.
        GameplayTestLevel::Options options = OnField({}, {restrictLaserAndCapAtTwo("Heroic"), restrictLaserAndCapAtTwo("Iron")});
        options.Mode = c.Mode;
        options.Progress = GameplayTestLevel::LevelsResearched("gun", 3);
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);
        level.GetGameplay().SetMoney(10000);
        CloudControls& controls = level.Clouds();
        const Unit& laser = level.GetUnit("laser");
        TileController& laserCell = *level.GetMap().GetTile(SecondCell);
        TileController& gunCell = *level.GetMap().GetTile(GunCell);

        EXPECT_EQ(controls.IsTowerOffered(laser), c.LaserOffered);
        // Sent past the menu: the laser must appear on the cell where it is offered and be refused
        // where it is not.
        controls.OnPlaceTower.Raise(laserCell, laser);
        EXPECT_EQ(laserCell.GetInnerObject() != nullptr, c.LaserOffered);

        TowerBaseController* gun = Build(level, GunCell, "gun");
        ASSERT_NE(gun, nullptr);
        // The gun is built at level 1, so a highest level of 3 takes two upgrades and one of 2
        // takes a single upgrade.
        for (int upgrade = 1; upgrade < c.HighestGunLevel; ++upgrade) {
            level.Tap(GunCell);
            level.ChooseUpgrade();
        }
        // CurrentLevel counts from 0 and the table from 1, hence the + 1.
        EXPECT_EQ(gun->CurrentLevel() + 1, c.HighestGunLevel);
        level.Tap(GunCell);
        EXPECT_EQ(controls.UpgradeOfferFor(*gun), c.Then);
        level.ChooseUpgrade();
        EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::TowerDetails);
        // One upgrade too many, raised directly: the limit has to hold in the game as well as in
        // the cloud.
        controls.OnUpgradeTower.Raise(*gun, gunCell);
        EXPECT_EQ(gun->CurrentLevel() + 1, c.HighestGunLevel);
    }
}

// The touch that closed a cloud without a choice is not also a tap on the map.
TEST(GameplayTest, ACloudClosedWithoutAChoiceSwallowsTheNextTap)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);
    CloudControls& controls = level.Clouds();

    level.Tap(GunCell);
    ASSERT_EQ(controls.OpenCloud(), CloudControls::Cloud::PlaceTower);
    // Lets the opening animation finish before the close button is tapped.
    level.RunSeconds(CloudMenu::AnimationTime);
    // A tap beside the cloud that no finger made: the battlefield's lock is still there to use up.
    ASSERT_TRUE(TapElement(controls.CloseButton()));
    EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::None);
    level.RunSeconds(CloudMenu::AnimationTime);

    // This tap uses up the lock and opens nothing; the one after it works again, so exactly one
    // tap is lost.
    level.Tap(GunCell);
    EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::None);
    level.Tap(GunCell);
    EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::PlaceTower);
}

TEST(GameplayTest, WithoutEnoughMoneyNothingIsBuilt)
{
    // One short of the shipped gun's price.
    GameplayTestLevel level(OnField({}, {EditLevel([](json& file) { file["StartFunds"] = 59; })}));
    level.RunFrames(1);
    // Pins the price the 59 above depends on. If the gun became cheaper, the test would stop here
    // instead of failing in a misleading way further down.
    ASSERT_EQ(level.GetUnitsPool().GetUnitSpecs().BuildPrice(level.GetUnit("gun")), 60);

    EXPECT_EQ(Build(level, GunCell, "gun"), nullptr);
    EXPECT_EQ(level.GetGameplay().Money(), 59);
}

// Killing pays unless an Iron level says otherwise; destroying a building always pays.
TEST(GameplayTest, IronModeWithoutIncomeStillPaysForBuildings)
{
    struct Case {
        LevelMode Mode;
        int KillPays;
    };
    // The flag is set for both cases, so the Normal run shows that it has no effect outside Iron
    // mode.
    const auto ironWithoutIncome = EditLevel([](json& file) { file["IronDisableIncomeFromDestroy"] = true; });
    for (const Case& mode : {Case {LevelMode::Normal, 4}, Case {LevelMode::Iron, 0}}) {
        SCOPED_TRACE(EnumName(mode.Mode));
        GameplayTestLevel::Options options = OnField({.Troopers = 1}, {ironWithoutIncome});
        options.Mode = mode.Mode;
        GameplayTestLevel level(std::move(options));
        ASSERT_TRUE(level.RunUntil([&] { return FirstEnemy(level) != nullptr; }, 5.0));
        Gameplay& gameplay = level.GetGameplay();
        // Both later sums start from here: in Normal mode the balance grows by 4 and then by 30,
        // 34 in all, and in Iron mode by 0 and then by 30.
        const int money = gameplay.Money();

        FirstEnemy(level)->TakeDamage(1e6f, DamageType::Energy, false);
        EXPECT_EQ(gameplay.Money(), money + mode.KillPays);
        Building(level).TakeDamage(1e6f, DamageType::Energy, false);
        EXPECT_EQ(gameplay.Money(), money + mode.KillPays + BuildingReward);
    }
}

TEST(GameplayTest, BaseDamageLargerThanTheLivesFailsTheLevelOnce)
{
    // One trooper is worth more than all the lives: 3 - 5 would be -2, and the count has to stop
    // at 0.
    const TestContent::Edit heavyTroopers {"enemies/trooper.json", [](json& enemy) { enemy["Controller"]["DamageToBase"] = 5; }};
    GameplayTestLevel level(OnField({.Troopers = 3}, {heavyTroopers, EditLevel([](json& file) { file["LifesCount"] = 3; })}));
    std::vector<int> livesShown;
    const engine::Subscription lives = level.GetGameplay().OnLifesChanged.Subscribe([&](int value) { livesShown.push_back(value); });

    ASSERT_TRUE(level.RunUntil([&] { return level.GetGameplay().GetState() == GameState::Finished; }, 60.0));
    // More time after the end, in which a second defeat would show up if the remaining troopers
    // could still cause one.
    level.RunSeconds(10.0);

    EXPECT_EQ(level.GetGameplay().Lifes(), 0);
    // A single notice with the value 0: no negative count was announced, and nothing was announced
    // again after the level had failed.
    EXPECT_EQ(livesShown, std::vector<int> {0});
    EXPECT_EQ(level.Presentation().LevelDefeatMenu().ShowCount(), 1);
    EXPECT_FALSE(level.Presentation().MissionFailedMenu().IsShown());
    EXPECT_EQ(level.App().Stats().LastResult(), LevelResult::Failed);
    // The end of the level is reported once. A second failure would make this three entries.
    ASSERT_EQ(level.Analytics().Progressions().size(), 2u);
    EXPECT_EQ(level.Analytics().Progressions()[1].Status, ProgressionStatus::Fail);
}

TEST(GameplayTest, AnObjectiveStandingWhenTheWavesAreOverFailsTheMissionAndBooksNothing)
{
    // No tower is built, so the trooper walks through and the building is left standing when the
    // wave is over.
    GameplayTestLevel level(OnField({.Troopers = 1, .BuildingIsObjective = true}));
    ASSERT_TRUE(level.RunUntil([&] { return level.GetGameplay().GetState() == GameState::Finished; }, 60.0));
    level.RunSeconds(3.0);

    EXPECT_TRUE(level.Presentation().MissionFailedMenu().IsShown());
    // A missed objective has a menu of its own; the defeat menu is for lives that ran out.
    EXPECT_FALSE(level.Presentation().LevelDefeatMenu().IsShown());
    EXPECT_FALSE(level.Presentation().LevelCompleteMenu().Shown());
    const CampaignLevel* played = level.Content().CampaignLevels().Find("Level_01_Alliance");
    EXPECT_NE(level.App().GetCampaignProgress(level.World().Context())->GetLevelState(*played), LevelState::Completed);
    EXPECT_EQ(level.App().Stats().LastResult(), LevelResult::Failed);
}

TEST(GameplayTest, VictoryComesTwoRealSecondsAfterTheLastWaveAndBooksTheWin)
{
    GameplayTestLevel level(OnField({.Troopers = 1}));
    ASSERT_TRUE(level.RunUntil([&] { return FirstEnemy(level) != nullptr; }, 5.0));
    FirstEnemy(level)->TakeDamage(1e6f, DamageType::Energy, false);
    // One frame for the level to notice that its last enemy is gone, before the waiting time is
    // measured.
    level.RunFrames(1);
    const VictoryMenuScreen& menu = level.Presentation().LevelCompleteMenu();

    // Brackets the two seconds: nothing at 1.9, the menu at 2.1. The level stays in Play in
    // between, since it is not finished until the wait is over.
    level.RunSeconds(1.9);
    EXPECT_FALSE(menu.Shown());
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Play);
    level.RunSeconds(0.2);
    ASSERT_TRUE(menu.Shown());
    // The trooper died before it reached the base, so the win earns the full three stars.
    EXPECT_EQ(menu.Shown()->Stars, 3);
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Finished);
    EXPECT_EQ(level.App().Stats().LastResult(), LevelResult::Victory);
    const HeadlessAnalytics::Progression complete = level.Analytics().Progressions().back();
    EXPECT_EQ(complete, (HeadlessAnalytics::Progression {ProgressionStatus::Complete, "Alliance", "Level_1_Normal_Hard", 3}));
}

// The scene, not the game, asks for the longer wait: the last of its waves' requests holds.
TEST(GameplayTest, AWaveCanMakeTheVictoryWaitHalfAGameSecondMore)
{
    // The second case asks for the delay and then takes it back. Since the last request counts, it
    // has to behave like a level that never asked.
    for (const bool withDelay : {true, false}) {
        SCOPED_TRACE(withDelay);
        const std::vector<WaveStartOperation> requests =
            withDelay ? std::vector {WaveStartOperation::CompleteWithDelay}
                      : std::vector {WaveStartOperation::CompleteWithDelay, WaveStartOperation::CompleteWithoutDelay};
        GameplayTestLevel level(OnField({.Troopers = 1, .WaveStart = requests}));
        ASSERT_TRUE(level.RunUntil([&] { return FirstEnemy(level) != nullptr; }, 5.0));
        FirstEnemy(level)->TakeDamage(1e6f, DamageType::Energy, false);
        level.RunFrames(1);
        const VictoryMenuScreen& menu = level.Presentation().LevelCompleteMenu();

        // A tenth of a second past the normal wait: the menu is up without the delay and still
        // missing with it. The further 0.5 seconds bring the total to 0.6 past it, beyond the
        // extra half second.
        level.RunSeconds(Gameplay::VictoryDelay + 0.1);
        EXPECT_EQ(menu.Shown().has_value(), !withDelay);
        level.RunSeconds(0.5);
        EXPECT_TRUE(menu.Shown());
    }
}

// The simulation runs on while the victory waits, so the level can still be lost then.
TEST(GameplayTest, ALevelLostDuringTheVictoryWaitIsNotWon)
{
    GameplayTestLevel level(OnField({}));
    level.RunFrames(1);

    // Starts the victory wait; the win is not booked yet.
    level.GetGameplay().ForceCompleteLevel();
    level.RunSeconds(1.0);
    level.GetGameplay().ForceFailLevel();
    // Together with the second already passed this goes beyond the moment the victory was due, so
    // a win that was still pending would have shown itself.
    level.RunSeconds(Gameplay::VictoryDelay);

    EXPECT_FALSE(level.Presentation().LevelCompleteMenu().Shown());
    EXPECT_EQ(level.App().Stats().LastResult(), LevelResult::Failed);
    const CampaignLevel* played = level.Content().CampaignLevels().Find("Level_01_Alliance");
    EXPECT_NE(level.App().GetCampaignProgress(level.World().Context())->GetLevelState(*played), LevelState::Completed);
}

TEST(GameplayTest, AnEnemyPreviewHoldsTheGameUntilTheCardIsClosed)
{
    GameplayTestLevel level(OnField({.Troopers = 1}));
    HeadlessNewEnemyMenu& card = level.Presentation().NewEnemyMenu();
    ASSERT_TRUE(level.RunUntil([&] { return card.IsShown(); }, 10.0));
    EXPECT_EQ(card.ShownEnemies(), std::vector<std::string> {"trooper"});
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Paused);

    // Nobody taps the card: the headless one closes itself after its reading time, and the game
    // goes on from there.
    level.RunSeconds(HeadlessNewEnemyMenu::ReadingSeconds);
    EXPECT_FALSE(card.IsShown());
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Play);
    EXPECT_EQ(TimeScale(level), 1.0f);
}

// The warnings of the first air wave and the first shielded wave go up when the first wave
// starts; the second waits for the first to shrink, beside it.
TEST(GameplayTest, TheFirstWaveAnnouncesTheAirAndShieldedWaves)
{
    // The same three waves in two versions, with and without planes in the second, and what the
    // top bar is to show.
    struct Case {
        bool Planes;
        // Where the markers of the air and the shielded wave wait on the top bar.
        float PlaneMarkerX;
        // Depends on whether a plane warning stands there already: alone the shield marker takes
        // the first place at 408, after the planes it moves on to 530.
        float EnergyMarkerX;
    };
    // The 0 in the second case is a filler: the plane marker's position is compared only when
    // there are planes.
    for (const Case& waves : {Case {true, 408.0f, 530.0f}, Case {false, 0.0f, 408.0f}}) {
        SCOPED_TRACE(waves.Planes ? "planes and shields" : "shields only");
        GameplayTestLevel::Options options;
        options.Edits = TestScenes::Enemies();
        options.Scene = [planes = waves.Planes](const ContentDatabase& content) {
            LevelScene scene = TestScenes::Field();
            // The enemy of the second wave. Without planes it is another trooper, so the shielded
            // wave is the third in both cases. Planes get the "Air" path, the others walk "Main".
            const Enemy& first = *content.Enemies().Find(planes ? "airplane" : "trooper");
            scene.Waves.WavesHard = {
                TestScenes::Wave(1.0f, {TestScenes::Group(*content.Enemies().Find("trooper"), "Main", 1)}),
                TestScenes::Wave(1.0f, {TestScenes::Group(first, planes ? "Air" : "Main", 1)}),
                TestScenes::Wave(1.0f, {TestScenes::Group(*content.Enemies().Find("shield_1"), "Main", 1)}),
            };
            return scene;
        };
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);
        // The first wave holds nothing but a trooper, yet its start is what brings up the warnings
        // about the later waves.
        ASSERT_TRUE(level.RunUntil([&] { return level.GetScenario().CurrentWave()->IsStarted(); }, 5.0));

        const WaveMessage& planes = level.Presentation().Hud().PlaneMessage();
        const WaveMessage& shields = level.Presentation().Hud().EnergyMessage();
        EXPECT_EQ(planes.IsActive(), waves.Planes);
        if (waves.Planes) {
            EXPECT_FLOAT_EQ(planes.SmallPosX(), waves.PlaneMarkerX);
        }
        EXPECT_TRUE(shields.IsActive());
        EXPECT_FLOAT_EQ(shields.SmallPosX(), waves.EnergyMarkerX);
    }
}

TEST(GameplayTest, OnlyLeavingTheFirstLevelSkipsTheAdvert)
{
    struct Case {
        std::string Level;
        bool ShowsAdvert;
    };
    for (const Case& leaving : {Case {"Level_01_Alliance", false}, Case {"Level_02_Alliance", true}}) {
        SCOPED_TRACE(leaving.Level);
        GameplayTestLevel::Options options = OnField({});
        // The scene is the same for both levels, so the level played is the only difference
        // between the cases.
        options.Level = leaving.Level;
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);

        level.GetGameplay().ExitGameplay();
        if (leaving.ShowsAdvert) {
            EXPECT_EQ(level.Ads().Tags, std::vector<std::string> {"levelExit"});
            // The menu must not be loaded under a running advert: the request comes only after the
            // advert reports that it is complete.
            EXPECT_TRUE(level.Loader().Requests().empty());
            level.Ads().Complete();
        } else {
            EXPECT_TRUE(level.Ads().Tags.empty());
        }
        // Both ways end in the same single request, so the advert delays the exit but does not
        // change where it leads.
        EXPECT_EQ(level.Loader().Requests(), (std::vector<HeadlessSceneLoader::Request> {{{"LevelsMenu"}, false, true}}));
    }
}

TEST(GameplayTest, RestartFromThePauseMenuCountsAsAFailureAndReloadsTheModesScene)
{
    GameplayTestLevel::Options options = OnField({});
    options.Mode = LevelMode::Heroic;
    GameplayTestLevel level(std::move(options));
    level.RunFrames(1);
    TapElement(level.Presentation().Hud().SettingsButton());

    ASSERT_TRUE(level.TapWhenReady(level.Presentation().PauseMenu().RestartButton()));
    // Opening the menu stopped the clock, so the restart has to set it going again or the reloaded
    // level would stand still.
    EXPECT_EQ(TimeScale(level), 1.0f);
    EXPECT_EQ(level.App().Stats().LastResult(), LevelResult::Failed);
    EXPECT_EQ(level.Analytics().Progressions().back().Status, ProgressionStatus::Fail);
    // The mode decides the scene: Heroic adds its suffix to the level's name, and the "Gameplay"
    // scene is loaded along with it.
    EXPECT_EQ(level.Loader().Requests(),
              (std::vector<HeadlessSceneLoader::Request> {{{"Level_01_Alliance_Heroic", "Gameplay"}, false, true}}));
}

// Every mode's victory menu offers the level again: its scene is loaded anew, the win stays booked.
TEST(GameplayTest, RestartFromAVictoryMenuReloadsTheModesSceneAndKeepsTheWin)
{
    // A mode and the level scene its restart has to ask for.
    struct Case {
        LevelMode Mode;
        std::string Scene;
    };
    for (const Case& won : {Case {LevelMode::Normal, "Level_01_Alliance"}, Case {LevelMode::Heroic, "Level_01_Alliance_Heroic"},
                            Case {LevelMode::Iron, "Level_01_Alliance_Iron"}}) {
        SCOPED_TRACE(won.Scene);
        GameplayTestLevel::Options options = OnField({});
        options.Mode = won.Mode;
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);
        level.GetGameplay().ForceCompleteLevel();
        GameplayPresentation& menus = level.Presentation();
        // Each mode has a victory menu of its own, so the button has to be taken from the one that
        // will open.
        engine::UiButton& restart = won.Mode == LevelMode::Normal ? menus.LevelCompleteMenu().RestartButton()
                                    : won.Mode == LevelMode::Heroic ? menus.HeroicLevelCompleteMenu().RestartButton()
                                                                    : menus.IronLevelCompleteMenu().RestartButton();

        // The menu comes up only after the victory wait, so the time allowed covers that wait plus
        // a second for the button to become ready.
        ASSERT_TRUE(level.TapWhenReady(restart, Gameplay::VictoryDelay + 1.0));
        // Unlike a restart from the pause menu, this one must not turn the result into a failure.
        EXPECT_EQ(level.App().Stats().LastResult(), LevelResult::Victory);
        EXPECT_EQ(level.Loader().Requests(), (std::vector<HeadlessSceneLoader::Request> {{{won.Scene, "Gameplay"}, false, true}}));
    }
}

TEST(GameplayTest, TheEpilogueFollowsOnlyTheFirstWinOfTheLastAllianceLevel)
{
    GameplayTestLevel::Options options = OnField({});
    options.Level = "Level_05_Alliance";
    GameplayTestLevel level(std::move(options));
    level.RunFrames(1);

    for (int win = 0; win < 2; ++win) {
        level.GetGameplay().ExitGameplayVictory();
        EXPECT_EQ(level.Ads().Tags.back(), "levelCompleteVictory");
        level.Ads().Complete();
    }
    EXPECT_EQ(level.Ads().ResetCount, 2);
    EXPECT_EQ(level.Loader().Requests(), (std::vector<HeadlessSceneLoader::Request> {{{"EndCampaign"}, false, false},
                                                                                    {{"LevelsMenu"}, false, true}}));
}

TEST(GameplayTest, OtherVictoriesLeadBackToTheMap)
{
    // An earlier Alliance level, and the last level of the other campaign.
    for (const char* levelId : {"Level_04_Alliance", "Level_03_Empire"}) {
        SCOPED_TRACE(levelId);
        GameplayTestLevel::Options options = OnField({});
        options.Level = levelId;
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);

        level.GetGameplay().ExitGameplayVictory();
        level.Ads().Complete();
        EXPECT_EQ(level.Loader().Requests(), (std::vector<HeadlessSceneLoader::Request> {{{"LevelsMenu"}, false, true}}));
    }
}

} // namespace
} // namespace gridhold::test
