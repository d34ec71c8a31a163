/*
 * Opens the tower clouds by tapping cells of a test level and checks what their buttons show,
 * which events reach the level and where the clouds sit on screen. A tap on a free cell opens the
 * placement cloud and a tap on a tower the details cloud; choosing a button closes the cloud, then
 * raises the event on which the level builds, upgrades or sells. Most tests wait CloudTime after
 * each opening or closing, since a cloud still scaling behaves differently. Screen positions are
 * valid only after the canvas has been laid out, so the helpers refresh it before tapping.
 */
#include "game/level/GameplayTestLevel.h"
#include "scenarios/TestScenes.h"

#include "content/units/Unit.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "game/input/GameplayCamera.h"
#include "game/input/SelectorManager.h"
#include "game/input/TowerSelector.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/map/Map.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"
#include "game/ui/CloudButton.h"
#include "game/ui/CloudControls.h"
#include "game/ui/CloudMenu.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/MenuPanel.h"
#include "game/units/UnitSpecsCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridhold::test {
namespace {

using engine::Vector2;
using nlohmann::json;

// A free cell of the test field beside the road.
constexpr Vector2 GunCell {-5.5f, 1.5f};
// Long enough for a cloud to scale in or out.
constexpr double CloudTime = 0.2;

// The test field with a wave that never comes.
GameplayTestLevel::Options Clouds(std::vector<TestContent::Edit> edits = {})
{
    GameplayTestLevel::Options options;
    options.Edits = std::move(edits);
    // The scene is built by a callback because the wave needs the trooper from the loaded content.
    options.Scene = [](const ContentDatabase& content) {
        LevelScene scene = TestScenes::Field();
        // With the wave put at 1e6, far beyond the few seconds a test runs, no fight changes the
        // money or ends the level.
        scene.Waves.WavesHard.push_back(TestScenes::Wave(1e6f, {TestScenes::Group(*content.Enemies().Find("trooper"), "Main", 1)}));
        return scene;
    };
    return options;
}

// Changes the JSON of the first Alliance level before it is loaded; used for the limits of the
// heroic mode.
TestContent::Edit EditLevel(std::function<void(json&)> change)
{
    return {"levels/Level_01_Alliance.json", std::move(change)};
}

// Gives the centre as of the last layout, so callers refresh the canvas first. A rectangle at x =
// 100 with a width of 50 gives 125.
Vector2 CentreOf(const engine::RectTransform& rect)
{
    const engine::Rect& screen = rect.GetScreenRect();
    return {screen.x + screen.width / 2.0f, screen.y + screen.height / 2.0f};
}

// Takes a UI rectangle and taps in screen coordinates, while level.Tap takes a position on the
// map.
void TapWithFinger(GameplayTestLevel& level, const engine::RectTransform& rect)
{
    level.Clouds().Canvas().RefreshLayout();
    level.TapScreen(CentreOf(rect));
}

// The screen point farthest from the open clouds: beside them.
Vector2 Beside(GameplayTestLevel& level)
{
    level.Clouds().Canvas().RefreshLayout();
    // Only one cloud is open at a time, so if the placement cloud is not active the details cloud
    // is taken. Callers must have one of them open.
    const Vector2 cloud = CentreOf(level.Clouds().PlacementCloud().GetSceneObject().IsActiveSelf()
                                       ? level.Clouds().PlacementCloud().Rect()
                                       : level.Clouds().DetailsCloud().Rect());
    const engine::ScreenMetrics& screen = level.Clouds().Canvas().GetScreen();
    // Each axis picks the side away from the cloud, 10 pixels in from the edge. On a 1280x720
    // screen a cloud centred at (400, 500) gives (1270, 10).
    return {cloud.x < screen.Width / 2.0f ? screen.Width - 10.0f : 10.0f, cloud.y < screen.Height / 2.0f ? screen.Height - 10.0f : 10.0f};
}

// Finds the button by its object's name. An unknown id records a failure and returns the first
// button, so that the caller still holds a valid reference and the test can end normally.
CloudButton& TowerButton(GameplayTestLevel& level, const std::string& unitId)
{
    for (CloudButton* button : level.Clouds().TowerButtons()) {
        if (button->GetSceneObject().GetName() == "Tower_" + unitId) {
            return *button;
        }
    }
    ADD_FAILURE() << "no button for " << unitId;
    return *level.Clouds().TowerButtons().front();
}

// Asked from the catalogue rather than written down as a number, so the tests keep working when
// the gun's price changes.
int BuildPrice(GameplayTestLevel& level, const std::string& unitId)
{
    return level.GetUnitsPool().GetUnitSpecs().BuildPrice(level.GetUnit(unitId));
}

// Null both for an empty cell and for one holding something other than a tower. The cell itself
// must exist on the map.
TowerBaseController* TowerOn(GameplayTestLevel& level, Vector2 cell)
{
    return dynamic_cast<TowerBaseController*>(level.GetMap().GetTile(cell)->GetInnerObject());
}

// What the level hears from its controls, in order.
struct EventLog {
    // The callbacks capture this object, so a log must stay where it was created and must not be
    // copied.
    explicit EventLog(CloudControls& controls)
    {
        subscriptions += controls.OnPlaceTowerCloudShow.Subscribe([this] { Events.push_back("place shown"); });
        // The flag tells a close by pressing a button (true) from one by tapping elsewhere
        // (false).
        subscriptions += controls.OnPlaceTowerCloudHide.Subscribe([this](bool withAction) { Events.push_back(withAction ? "place closed by choice" : "place closed"); });
        subscriptions += controls.OnUpgradeTowerCloudShow.Subscribe([this] { Events.push_back("details shown"); });
        subscriptions += controls.OnUpgradeTowerCloudHide.Subscribe([this](bool withAction) { Events.push_back(withAction ? "details closed by choice" : "details closed"); });
        subscriptions += controls.OnPlaceTower.Subscribe([this](TileController& tile, const Unit& unit) { Events.push_back("build " + unit.Id() + " on " + tile.TileId()); });
        subscriptions += controls.OnUpgradeTower.Subscribe([this](TowerBaseController&, TileController& tile) { Events.push_back("upgrade on " + tile.TileId()); });
        subscriptions += controls.OnSellTower.Subscribe([this](TowerBaseController&, TileController& tile) { Events.push_back("sell on " + tile.TileId()); });
    }
    std::vector<std::string> Events;
    // Declared after Events so that it is destroyed before the list its callbacks write to.
    engine::SubscriptionSet subscriptions;
};

TEST(CloudControlsTest, PlacementButtonsShowWhetherTheTowerCanBeBoughtNow)
{
    // The restriction applies in the heroic mode only, so its case below also sets that mode.
    const TestContent::Edit gunRestricted = EditLevel([](json& level) {
        level["HeroicTowersRestriction"] = true;
        level["HeroicTowerRestrictions"] = json::array({"gun"});
    });
    const TestContent::Edit gunUnlockedLater {"units/gun.json", [](json& unit) {
                                                  unit["UnlockWithLevel"] = true;
                                                  unit["TargetLevel"] = "Level_02_Alliance";
                                              }};
    // The two locked cases have 1000 to spare, so a lack of money cannot be what stops them. The
    // first two cases sit on either side of the price.
    const struct {
        const char* Case;
        std::vector<TestContent::Edit> Edits;
        LevelMode Mode;
        // Money beside the gun's price.
        int Spare;
        CloudButton::State Expected;
    } cases[] = {
        {"exactly the price", {}, LevelMode::Normal, 0, CloudButton::State::Available},
        {"one coin short", {}, LevelMode::Normal, -1, CloudButton::State::Unaffordable},
        {"restricted by the mode", {gunRestricted}, LevelMode::Heroic, 1000, CloudButton::State::Locked},
        {"unlocked by a later level", {gunUnlockedLater}, LevelMode::Normal, 1000, CloudButton::State::Locked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Each case builds a level of its own, so no tower, money or open cloud carries over to
        // the next.
        GameplayTestLevel::Options options = Clouds(c.Edits);
        options.Mode = c.Mode;
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);
        // If the gun cost 70, a spare of 0 would leave 70 and allow the purchase, and -1 would
        // leave 69 and refuse it.
        level.GetGameplay().SetMoney(BuildPrice(level, "gun") + c.Spare);

        level.Tap(GunCell);
        // The cloud has to finish scaling in before its button is tapped.
        level.RunSeconds(CloudTime);
        ASSERT_EQ(level.Clouds().OpenCloud(), CloudControls::Cloud::PlaceTower);
        CloudButton& gun = TowerButton(level, "gun");
        EXPECT_EQ(gun.GetState(), c.Expected);
        EXPECT_EQ(gun.Price(), BuildPrice(level, "gun"));

        // Only an available button builds; the others refuse with their sound.
        int refusals = 0;
        engine::Subscription refused = level.Clouds().OnChoiceRefused.Subscribe([&refusals](const CloudButton&) { ++refusals; });
        TapWithFinger(level, gun.Rect());
        // One flag decides three results: a purchase puts up the tower and closes the cloud
        // without a refusal, while any other state leaves the cell empty, refuses once and keeps
        // the cloud open for another choice.
        const bool built = c.Expected == CloudButton::State::Available;
        EXPECT_EQ(TowerOn(level, GunCell) != nullptr, built);
        EXPECT_EQ(refusals, built ? 0 : 1);
        EXPECT_EQ(level.Clouds().OpenCloud() == CloudControls::Cloud::PlaceTower, !built);
    }
}

// The cloud must follow the money while it is open, not just read it on opening.
TEST(CloudControlsTest, PlacementButtonsFollowTheMoneyWhileTheCloudIsOpen)
{
    GameplayTestLevel level(Clouds());
    level.RunFrames(1);
    const int price = BuildPrice(level, "gun");
    level.GetGameplay().SetMoney(price - 1);
    level.Tap(GunCell);
    level.RunSeconds(CloudTime);
    CloudButton& gun = TowerButton(level, "gun");
    ASSERT_EQ(gun.GetState(), CloudButton::State::Unaffordable);

    // No frame runs between this call and the check, so the button has to react to the change of
    // money itself.
    level.GetGameplay().SetMoney(price);
    EXPECT_EQ(gun.GetState(), CloudButton::State::Available);
}

TEST(CloudControlsTest, TheUpgradeButtonShowsWhatTheNextLevelNeeds)
{
    // The limit counts levels from 1, while CurrentLevel counts from 0: a cap of 1 means that a
    // newly built gun, at level 0, is already at its maximum. The edit is given to all cases but
    // takes effect only in the heroic one.
    const TestContent::Edit cappedAtOne = EditLevel([](json& level) {
        level["HeroicTowerLevelRestriction"] = true;
        level["HeroicMaxTowerLevel"] = 1;
    });
    const struct {
        const char* Case;
        LevelMode Mode;
        bool Researched;
        // Money beside the upgrade's price, once the gun stands.
        int Spare;
        CloudButton::State Expected;
    } cases[] = {
        {"affordable", LevelMode::Normal, true, 0, CloudButton::State::Available},
        {"one coin short", LevelMode::Normal, true, -1, CloudButton::State::Unaffordable},
        {"not researched", LevelMode::Normal, false, 1000, CloudButton::State::Locked},
        {"capped by the mode", LevelMode::Heroic, true, 1000, CloudButton::State::Maxed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        GameplayTestLevel::Options options = Clouds({cappedAtOne});
        options.Mode = c.Mode;
        if (c.Researched) {
            // Two researched levels cover the gun as built and its first upgrade. Without them the
            // upgrade button is locked however much money there is.
            options.Progress = GameplayTestLevel::LevelsResearched("gun", 2);
        }
        GameplayTestLevel level(std::move(options));
        level.RunFrames(1);
        // Exactly enough to build; the money is set again once the gun stands.
        level.GetGameplay().SetMoney(BuildPrice(level, "gun"));
        level.Tap(GunCell);
        level.RunSeconds(CloudTime);
        TapWithFinger(level, TowerButton(level, "gun").Rect());
        level.RunSeconds(CloudTime);
        TowerBaseController* gun = TowerOn(level, GunCell);
        // Stops here if nothing was built, because the lines below use the tower.
        ASSERT_NE(gun, nullptr);
        // The upgrade price is asked from the tower itself, so this can only be set after
        // building.
        level.GetGameplay().SetMoney(gun->CurrentUpgradePrice() + c.Spare);

        level.Tap(GunCell);
        level.RunSeconds(CloudTime);
        CloudButton& upgrade = level.Clouds().UpgradeButton();
        EXPECT_EQ(upgrade.GetState(), c.Expected);
        // Selling is offered in the same cloud, whatever state the upgrade button is in.
        EXPECT_EQ(level.Clouds().SellButton().Price(), gun->SellPrice());

        TapWithFinger(level, upgrade.Rect());
        // The tap raises the gun from level 0 to 1 only in the affordable case; in the other three
        // it stays at 0.
        EXPECT_EQ(gun->CurrentLevel(), c.Expected == CloudButton::State::Available ? 1 : 0);
    }
}

// Building, upgrading and selling by tapping the clouds' buttons tells the level, in this order,
// that the cloud closed by a choice and then what was chosen.
TEST(CloudControlsTest, ChoicesCloseTheCloudThenAskTheLevel)
{
    GameplayTestLevel::Options options = Clouds();
    // The second level must be researched or the upgrade step would be refused and its event would
    // be missing from the log.
    options.Progress = GameplayTestLevel::LevelsResearched("gun", 2);
    GameplayTestLevel level(std::move(options));
    level.RunFrames(1);
    // Plenty for both the gun and its upgrade, so money does not interfere with the order of
    // events.
    level.GetGameplay().SetMoney(10000);
    EventLog log(level.Clouds());
    const std::string tile = level.GetMap().GetTile(GunCell)->TileId();

    level.Tap(GunCell);
    level.RunSeconds(CloudTime);
    TapWithFinger(level, TowerButton(level, "gun").Rect());
    // The closing cloud needs time to scale out before the same cell is tapped again, this time
    // for the tower standing on it.
    level.RunSeconds(CloudTime);
    level.Tap(GunCell);
    level.RunSeconds(CloudTime);
    TapWithFinger(level, level.Clouds().UpgradeButton().Rect());
    level.RunSeconds(CloudTime);
    level.Tap(GunCell);
    level.RunSeconds(CloudTime);
    TapWithFinger(level, level.Clouds().SellButton().Rect());

    // The closing event comes before the order each time, so a listener sees the cloud already
    // closed when it builds, upgrades or sells.
    EXPECT_EQ(log.Events, (std::vector<std::string> {"place shown", "place closed by choice", "build gun on " + tile, "details shown",
                                                     "details closed by choice", "upgrade on " + tile, "details shown",
                                                     "details closed by choice", "sell on " + tile}));
    EXPECT_EQ(TowerOn(level, GunCell), nullptr);
}

// A tap beside the cloud closes it without a choice; it is not also a tap on the map, and the
// tap after it is one.
TEST(CloudControlsTest, ATapBesideTheCloudClosesItAndTheNextTapCounts)
{
    GameplayTestLevel level(Clouds());
    level.RunFrames(1);
    EventLog log(level.Clouds());
    CloudControls& controls = level.Clouds();

    level.Tap(GunCell);
    level.RunSeconds(CloudTime);
    level.TapScreen(Beside(level));
    // The cloud counts as closed at once, although its object stays active until it has scaled
    // out, which is checked after the wait below.
    EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::None);
    // Had the same tap also reached the map, a further event could follow here.
    EXPECT_EQ(log.Events, (std::vector<std::string> {"place shown", "place closed"}));
    level.RunSeconds(CloudTime);
    EXPECT_FALSE(level.Clouds().PlacementCloud().GetSceneObject().IsActiveSelf());

    level.Tap(GunCell);
    EXPECT_EQ(controls.OpenCloud(), CloudControls::Cloud::PlaceTower);
}

// The back key steps out of what is on top: the cloud (the next tap still counts), then it opens
// the pause menu, which it continues once the menu is in.
TEST(CloudControlsTest, TheBackKeyClosesTheCloudElseOpensAndContinuesThePauseMenu)
{
    GameplayTestLevel level(Clouds());
    level.RunFrames(1);
    // The key is held for one frame and released for one, so that each call counts as a new press.
    const auto back = [&level] {
        level.Input().KeyDown(engine::Key::Escape);
        level.RunFrames(1);
        level.Input().KeyUp(engine::Key::Escape);
        level.RunFrames(1);
    };
    PauseMenuScreen& pause = level.Presentation().PauseMenu();

    level.Tap(GunCell);
    // Pressed while the cloud is still scaling in: the back key closes it even then, whereas a tap
    // beside it would not.
    back();
    EXPECT_EQ(level.Clouds().OpenCloud(), CloudControls::Cloud::None);
    // The cloud used up this press, so the pause menu must not open as well.
    EXPECT_FALSE(pause.IsShown());
    level.RunSeconds(CloudTime);
    level.Tap(GunCell);
    EXPECT_EQ(level.Clouds().OpenCloud(), CloudControls::Cloud::PlaceTower);
    // Closes the cloud that was opened again, leaving nothing on top for the next press.
    back();

    back();
    EXPECT_TRUE(pause.IsShown());
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Paused);
    // Still fading in: the menu stays.
    back();
    EXPECT_TRUE(pause.IsShown());
    // Once the menu has faded in, the next press is accepted and resumes the game.
    level.RunSeconds(MenuPanel::AnimationTime);
    back();
    // A little more than the animation, so that the menu has surely faded out.
    level.RunSeconds(MenuPanel::AnimationTime + 0.1);
    EXPECT_FALSE(pause.IsShown());
    EXPECT_EQ(level.GetGameplay().GetState(), GameState::Play);
}

// The tap that opened a cloud may still be on its way when the cloud scales in: a tap beside it
// then leaves it open.
TEST(CloudControlsTest, ATapBesideACloudStillScalingInLeavesItOpen)
{
    GameplayTestLevel level(Clouds());
    level.RunFrames(1);
    level.Tap(GunCell);
    // The test means something only if the cloud is still opening, so it stops if that has already
    // ended.
    ASSERT_EQ(level.Clouds().PlacementCloud().GetPhase(), CloudMenu::Phase::Opening);
    // The touch is pressed and lifted by hand, one frame each, to land within the short time the
    // cloud takes to scale in.
    level.Input().TouchDown(0, Beside(level));
    level.RunFrames(1);
    level.Input().TouchUp(0);
    level.RunFrames(1);

    EXPECT_EQ(level.Clouds().OpenCloud(), CloudControls::Cloud::PlaceTower);
    // The ignored tap must not stop the animation either: the cloud still finishes opening.
    level.RunSeconds(CloudTime);
    EXPECT_EQ(level.Clouds().PlacementCloud().GetPhase(), CloudMenu::Phase::Open);
}

TEST(CloudControlsTest, HoldingATowerButtonPreviewsItsRangeAtTheCell)
{
    GameplayTestLevel level(Clouds());
    level.RunFrames(1);
    // With no money the gun cannot be bought, so this also shows that the preview works for a
    // tower out of reach.
    level.GetGameplay().SetMoney(0);
    level.Tap(GunCell);
    level.RunSeconds(CloudTime);
    const TowerSelector& range = *level.Selectors().GetSelectors().Tower;
    // The touch below is sent directly instead of through TapWithFinger, so the layout has to be
    // refreshed here.
    level.Clouds().Canvas().RefreshLayout();

    // The finger stays down for two frames, since the range is shown only while the button is
    // held.
    level.Input().TouchDown(0, CentreOf(TowerButton(level, "gun").Rect()));
    level.RunFrames(2);
    EXPECT_TRUE(range.CachedSceneObject().IsActiveSelf());
    EXPECT_EQ(range.GetNode().GetPosition().XY(), GunCell);
    level.Input().TouchUp(0);
    level.RunFrames(2);
    EXPECT_FALSE(range.CachedSceneObject().IsActiveSelf());
}

// Clouds opened at cells near each corner of 4:3 and 21:9 screens with cut-outs stay inside the
// safe area, below the HUD's top bar.
TEST(CloudControlsTest, CloudsStayInsideTheSafeAreaNearTheScreensEdges)
{
    // The first screen has no cut-outs. The second loses 90 pixels on the left and right and 30 at
    // the bottom, leaving x from 90 to 2430 and y from 30 to 1080.
    const engine::ScreenMetrics screens[] = {
        {1024, 768, {0.0f, 0.0f, 1024.0f, 768.0f}},
        {2520, 1080, {90.0f, 30.0f, 2520.0f - 180.0f, 1080.0f - 30.0f}},
    };
    for (const engine::ScreenMetrics& screen : screens) {
        SCOPED_TRACE(screen.Width);
        GameplayTestLevel level(Clouds());
        // Set before the first frame, so that camera and canvas start out with this screen.
        level.Input().SetScreen(screen);
        level.RunFrames(1);
        const engine::Camera& camera = *level.World().Camera()->GetTargetCamera();
        const Vector2 corners[] = {{0.0f, 0.0f}, {static_cast<float>(screen.Width), 0.0f},
                                   {0.0f, static_cast<float>(screen.Height)},
                                   {static_cast<float>(screen.Width), static_cast<float>(screen.Height)}};
        for (const Vector2 corner : corners) {
            // The free cell on screen nearest the corner that the interface leaves in reach.
            const TileController* nearest = nullptr;
            float best = 1e9f;
            engine::UiEventSystem& events = engine::UiEventSystem::Instance(level.GetEngine());
            for (const TileController* tile : level.GetMap().GetAllTiles()) {
                const Vector2 point = camera.WorldToScreenPoint(tile->Position());
                // The camera may not show the whole map, and a cell outside the screen could not
                // be tapped.
                const bool onScreen = point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.Width && point.y <= screen.Height;
                // Cells under the interface are left out because a tap there would press the
                // interface, and occupied cells because they would not open the placement cloud.
                // The strict comparison keeps the first of two equally near cells.
                if (onScreen && !events.IsPointerOverUi(point) && tile->Type() == TileType::Simple && tile->GetInnerObject() == nullptr
                    && Vector2::Distance(point, corner) < best) {
                    best = Vector2::Distance(point, corner);
                    nearest = tile;
                }
            }
            // Guards the use of the pointer below if no free cell is in reach.
            ASSERT_NE(nearest, nullptr);
            level.Tap(nearest->Position());
            level.RunSeconds(CloudTime);
            ASSERT_EQ(level.Clouds().OpenCloud(), CloudControls::Cloud::PlaceTower);
            level.Clouds().Canvas().RefreshLayout();
            const engine::Rect& cloud = level.Clouds().PlacementCloud().Rect().GetScreenRect();
            // Half a pixel of tolerance for rounding in the layout.
            const float slack = 0.5f;
            EXPECT_GE(cloud.XMin(), screen.SafeArea.XMin() - slack);
            EXPECT_GE(cloud.YMin(), screen.SafeArea.YMin() - slack);
            EXPECT_LE(cloud.XMax(), screen.SafeArea.XMax() + slack);
            // Clear of the HUD's top bar too.
            const float barDepth = GameplayHud::TopBarDepth * level.Clouds().Canvas().GetScaleFactor();
            EXPECT_LE(cloud.YMax(), screen.SafeArea.YMax() - barDepth + slack);
            // The cloud is closed and given time to scale out, so that the tap for the next corner
            // opens a new one.
            level.TapScreen(Beside(level));
            level.RunSeconds(CloudTime);
        }
    }
}

// Pushed off an edge, the cloud slides along it; with no room above the cell it goes below.
TEST(CloudControlsTest, ACloudSitsAboveItsCellUnlessTheTopIsTooNear)
{
    const engine::Rect safe {0.0f, 0.0f, 1000.0f, 600.0f};
    const Vector2 size {300.0f, 200.0f};
    // The result is the cloud's centre: above the point by the margin of 20, the gap and half the
    // height of 200.
    EXPECT_EQ(CloudMenu::PlaceNextTo({500.0f, 100.0f}, 20.0f, size, safe), (Vector2 {500.0f, 100.0f + 20.0f + CloudMenu::Gap + 100.0f}));
    // Above would need 500 + 20 + 200 = 720 even without the gap, more than the 600 there are, so
    // the signs turn and the cloud goes below.
    EXPECT_EQ(CloudMenu::PlaceNextTo({500.0f, 500.0f}, 20.0f, size, safe), (Vector2 {500.0f, 500.0f - 20.0f - CloudMenu::Gap - 100.0f}));
    // Half the width of 300 keeps the centre between 150 and 1000 - 150 = 850, whichever edge the
    // cell is near.
    EXPECT_EQ(CloudMenu::PlaceNextTo({10.0f, 100.0f}, 20.0f, size, safe).x, 150.0f);
    EXPECT_EQ(CloudMenu::PlaceNextTo({990.0f, 100.0f}, 20.0f, size, safe).x, 850.0f);
    // Wider than the screen: centred.
    EXPECT_EQ(CloudMenu::PlaceNextTo({10.0f, 100.0f}, 20.0f, {1200.0f, 200.0f}, safe).x, 500.0f);
}

} // namespace
} // namespace gridhold::test
