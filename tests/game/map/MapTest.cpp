/*
 * Builds a small level scene from a hand-made record and checks the map that comes out of it:
 * cells, map objects, road, objectives and markers. The fixture loads the scene through the same
 * builder registration for each test, then initialises the map, so tests start from a ready level
 * and change it by damage, highlighting or passing time. Time is advanced in fixed steps, and some
 * tests set the time scale to zero to tell real time from game time. The rotor test at the end
 * stands apart, with an engine and scene of its own.
 */
#include "game/common/TestWorld.h"

#include "content/levels/CampaignLevel.h"
#include "content/scenes/LevelScene.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/input/SelectorsBuilder.h"
#include "game/input/SpecialTargetSelector.h"
#include "game/map/EnemyPathIndicator.h"
#include "game/map/IMapObjectMarker.h"
#include "game/map/LoopObjectRotation.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/MapRoadLayer.h"
#include "game/map/MapSceneBuilder.h"
#include "game/map/ObjectsToDestroyObjective.h"
#include "game/map/RoadSelector.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace gridhold;
using engine::Vector2;

namespace {

constexpr engine::Color White {1, 1, 1, 1};

// Runs an action from inside the next frame's update, as a game component would.
struct NextFrameAction : engine::Component {
    std::function<void()> Action;
    void OnUpdate() override
    {
        if (Action) {
            // Emptied before it is called, so the action runs once even though updates go on.
            std::exchange(Action, nullptr)();
        }
    }
};

// 16 x 10 cells of 1 x 1 with the lower-left corner at (-8, -5). The road runs along row 5; the
// base sits on it at the right edge. A 2 x 2 depot sits on the corner (-4, 2), a 3 x 3 bunker
// in the middle of the cell (2.5, -2.5).
LevelScene TestScene()
{
    LevelScene scene;
    scene.Name = "Test";
    SceneTiles& tiles = scene.Tiles;
    tiles.Origin = {-8, -5};
    tiles.Width = 16;
    tiles.Height = 10;
    tiles.Legend['.'] = {"grass", TileType::Simple};
    tiles.Legend['^'] = {"hill", TileType::High};
    tiles.Legend['='] = {"road", std::nullopt};
    std::vector<std::string> background(10, std::string(16, '.'));
    // Rows are written from the top down, so index 9 is the lowest row.
    background[9][0] = '^'; // the bottom-left cell
    std::vector<std::string> road(10, std::string(16, ' '));
    // Index 4 from the top is index 5 from the bottom, counted from 0. Its cells span y = -5 + 5 =
    // 0 to 1, which is why the base and the path use y = 0.5.
    road[4] = std::string(16, '='); // row 5 from the bottom
    tiles.Layers.push_back({"Background", TileLayerRole::Background, background, White, 0});
    tiles.Layers.push_back({"Road", TileLayerRole::Road, road, White, 1});

    MapObjectData depot;
    depot.Name = "Depot";
    depot.Position = {-4, 2};
    depot.Size = MapObjectSize::Simple_2X2;
    depot.Health = 100;
    depot.Reward = 30;
    // Copied from the depot, so health 100 and reward 30 carry over. The health set below takes
    // precedence over that 100.
    MapObjectData bunker = depot;
    bunker.Name = "Bunker";
    bunker.Position = {2.5f, -2.5f};
    bunker.Size = MapObjectSize::Simple_3X3;
    bunker.HealthSet = CustomFloatValue(50, 150, 200, 250);
    scene.MapObjects = {depot, bunker};
    scene.Bases = {{{6.5f, 0.5f}, "base"}};
    scene.Paths.push_back({"Main", PathKind::Grid, {{{-8, 0.5f}, false, false}, {{6.5f, 0.5f}, false, false}}, {}, 12});
    scene.PathIndicators.push_back({"Main", {-7.5f, 0.5f}, -90, ""});
    scene.Objectives.push_back({ObjectiveKind::ObjectsToDestroy, {"Depot", "Bunker"}});
    // Names no objects, to cover an objective with nothing to destroy.
    scene.Objectives.push_back({ObjectiveKind::ObjectsToDestroy, {}});
    return scene;
}

class MapTest : public ::testing::Test {
protected:
    // The order matters: the difficulty is set first because map object health depends on it, and
    // the world is handed to the engine before the scene is built. Loading the scene runs the
    // registered builder, which fills parts, and only then is there a map to initialise.
    MapTest()
    {
        world.Context().SetDifficultyLevel(DifficultyLevel::Normal);
        engine.SetWorld(&world);
        engine.GetScenes().RegisterBuilder("Test", [this](engine::Scene& built) { parts = MapSceneBuilder::Build(built, record, SelectorsBuilder::SpecialTargetTemplate()); });
        engine.GetScenes().LoadScene("Test");
        map().Init(level);
    }

    Map& map() const { return *parts.GameMap; }
    // The name must be one from the record, since the search result is dereferenced unchecked.
    MapObject& Object(const char* name) const
    {
        const auto& objects = map().GetMapObjects();
        return **std::find_if(objects.begin(), objects.end(), [name](MapObject* object) { return object->Name() == name; });
    }
    // For points on the map only. Tests of points outside call GetTile themselves, because it
    // gives null there.
    TileController& Tile(float x, float y) const { return *map().GetTile({x, y}); }
    MapRoadLayer& RoadLayer() const { return *engine.GetScenes().GetActiveScene()->FindComponent<MapRoadLayer>(true); }
    void RunSeconds(double seconds)
    {
        // The small margin absorbs rounding in the summed steps, which could otherwise add one
        // tick too many.
        for (double elapsed = 0; elapsed < seconds - 1e-9; elapsed += engine::Time::FixedStep) {
            engine.Tick(engine::Time::FixedStep);
        }
    }

    LevelScene record = TestScene();
    CampaignLevel level;
    MapSceneParts parts;
    // Declared before the engine: the scene reaches it until it is gone.
    test::TestWorld testWorld;
    LevelWorld& world = testWorld.world;
    // Mutable so that the const helpers above can reach the scenes through it.
    mutable engine::Engine engine;
};

} // namespace

TEST_F(MapTest, CellsAreFoundByPointAndNamedByTheirCentre)
{
    EXPECT_EQ(map().Width(), 16);
    EXPECT_EQ(map().Height(), 10);
    EXPECT_FLOAT_EQ(map().Borders().x, -8.0f);
    EXPECT_FLOAT_EQ(map().Borders().height, 10.0f);
    EXPECT_FLOAT_EQ(world.Map().MapSize.width, 16.0f);

    TileController& corner = Tile(-7.5f, -4.5f);
    EXPECT_EQ(corner.TileId(), "tile_-7.50_-4.50");
    EXPECT_EQ(corner.Type(), TileType::High);
    // The point lies in the cell from (0, 3) to (1, 4), and the id names that cell's centre, not
    // the point asked for.
    EXPECT_EQ(Tile(0.25f, 3.99f).TileId(), "tile_0.50_3.50");

    // Truncation toward zero keeps a point a quarter cell off the map in column 0.
    EXPECT_EQ(&Tile(-8.25f, -4.5f), &corner);
    engine::LogCapture log;
    // -9.5 is 1.5 cells left of the edge and truncates to column -1, which is off the map. In the
    // next line y = 5 gives row 10, one past the last, so the upper edge itself is outside.
    EXPECT_EQ(map().GetTile({-9.5f, -4.5f}), nullptr);
    EXPECT_EQ(map().GetTile({0.0f, 5.0f}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Not tile found!"), 2);

    const auto& all = map().GetAllTiles();
    ASSERT_EQ(all.size(), 160u);
    // Tiles are listed column by column from the bottom up. Index 1 is one cell higher, and with
    // 10 rows index 10 starts the second column.
    EXPECT_EQ(all[1]->TileId(), "tile_-7.50_-3.50");
    EXPECT_EQ(all[10]->TileId(), "tile_-6.50_-4.50");
}

TEST_F(MapTest, MapObjectsClaimTheCellsOfTheirSize)
{
    MapObject& depot = Object("Depot");
    // An even size is centred on a cell corner: around (-4, 2) the depot covers x from -5 to -3
    // and y from 1 to 3, which gives these four centres.
    for (const Vector2 cell : {Vector2 {-4.5f, 1.5f}, {-3.5f, 1.5f}, {-4.5f, 2.5f}, {-3.5f, 2.5f}}) {
        EXPECT_EQ(Tile(cell.x, cell.y).GetMapObject(), &depot);
        EXPECT_EQ(Tile(cell.x, cell.y).GetInnerObject(), &depot);
    }
    EXPECT_EQ(Tile(-2.5f, 1.5f).GetMapObject(), nullptr);
    EXPECT_EQ(depot.ParentTiles().size(), 4u);

    MapObject& bunker = Object("Bunker");
    EXPECT_EQ(bunker.ParentTiles().size(), 9u);
    // An odd size is centred in a cell. Three cells around (2.5, -2.5) reach from (1.5, -3.5) to
    // (3.5, -1.5), the two opposite corners checked here.
    EXPECT_EQ(Tile(1.5f, -3.5f).GetMapObject(), &bunker);
    EXPECT_EQ(Tile(3.5f, -1.5f).GetMapObject(), &bunker);
    EXPECT_EQ(Tile(4.5f, -2.5f).GetMapObject(), nullptr);
    // Being occupied does not change a cell's type, which stays that of the background.
    EXPECT_EQ(Tile(2.5f, -2.5f).Type(), TileType::Simple);
}

TEST_F(MapTest, TheBaseLocksTheRoadAndTheGroundAroundIt)
{
    EXPECT_EQ(Tile(-7.5f, 0.5f).Type(), TileType::Road);
    EXPECT_EQ(Tile(5.5f, 0.5f).Type(), TileType::Locked);
    EXPECT_EQ(Tile(7.5f, 0.5f).Type(), TileType::Locked);
    EXPECT_EQ(Tile(6.5f, 1.5f).Type(), TileType::Locked);
    EXPECT_EQ(Tile(4.5f, 0.5f).Type(), TileType::Road);
    EXPECT_EQ(Tile(6.5f, 2.5f).Type(), TileType::Simple);
    // Only road cells the base leaves free get a marker.
    EXPECT_EQ(RoadLayer().Indicators().size(), 13u);
}

TEST_F(MapTest, MapObjectsTakeHalfOfHeavyFirearmHitsAndFreeTheirCellsWhenDestroyed)
{
    MapObject& depot = Object("Depot");
    int destroyed = 0;
    const auto subscription = map().MapObjectDie.Subscribe([&](MapObject& object) {
        EXPECT_EQ(&object, &depot);
        ++destroyed;
    });

    depot.TakeDamage(20, DamageType::Firearm, false);
    EXPECT_FLOAT_EQ(depot.CurrentHealth(), 80.0f);
    // A firearm hit of 20 counted in full just above, while 21 is halved to 10.5: 80 - 10.5 =
    // 69.5. The energy hit of 30 that follows is larger and still counts in full.
    depot.TakeDamage(21, DamageType::Firearm, false);
    EXPECT_FLOAT_EQ(depot.CurrentHealth(), 69.5f);
    depot.TakeDamage(30, DamageType::Energy, true);
    EXPECT_FLOAT_EQ(depot.CurrentHealth(), 39.5f);
    EXPECT_TRUE(depot.IsAlive());
    EXPECT_EQ(destroyed, 0);

    // Exactly the health that is left, so reaching zero is enough to destroy the object.
    depot.TakeDamage(39.5f, DamageType::Energy, false);
    EXPECT_FALSE(depot.IsTargetAlive());
    EXPECT_FLOAT_EQ(depot.CurrentHealth(), 0.0f);
    EXPECT_EQ(destroyed, 1);
    // The cells are free for towers again and keep their background type.
    EXPECT_EQ(Tile(-4.5f, 1.5f).GetInnerObject(), nullptr);
    EXPECT_EQ(Tile(-4.5f, 1.5f).Type(), TileType::Simple);
}

TEST_F(MapTest, MapObjectHealthFollowsTheDifficultyWhenSet)
{
    // The bunker's health set gives 150 on Normal, the difficulty chosen in the fixture. The depot
    // has no set and keeps its plain 100.
    EXPECT_FLOAT_EQ(Object("Bunker").CurrentHealth(), 150.0f);
    EXPECT_FLOAT_EQ(Object("Depot").CurrentHealth(), 100.0f);
}

TEST_F(MapTest, ObjectivesHoldOnceEveryListedObjectIsDestroyed)
{
    ASSERT_EQ(parts.Objectives.size(), 2u);
    LevelObjective& destroyBoth = *parts.Objectives[0];
    // With nothing listed there is nothing left to destroy, so this objective holds from the
    // start.
    EXPECT_TRUE(parts.Objectives[1]->IsObjectiveCompleted());
    EXPECT_FALSE(destroyBoth.IsObjectiveCompleted());
    // Far more than either object's health, so one hit destroys it whatever the difficulty.
    Object("Depot").TakeDamage(1000, DamageType::Energy, false);
    EXPECT_FALSE(destroyBoth.IsObjectiveCompleted());
    Object("Bunker").TakeDamage(1000, DamageType::Energy, false);
    EXPECT_TRUE(destroyBoth.IsObjectiveCompleted());
}

TEST_F(MapTest, EachObjectToDestroyHasItsOwnMarkerThatGoesWithIt)
{
    engine.Tick(engine::Time::FixedStep);
    auto& objective = dynamic_cast<ObjectsToDestroyObjective&>(*parts.Objectives[0]);
    ASSERT_EQ(objective.Markers().size(), 2u);
    std::vector<const SpecialTargetSelector*> markers;
    for (IMapObjectMarker* marker : objective.Markers()) {
        // The interface is cast to the concrete selector so that position, size and visibility can
        // be read.
        markers.push_back(dynamic_cast<const SpecialTargetSelector*>(marker));
        ASSERT_NE(markers.back(), nullptr);
    }
    auto shown = [](const SpecialTargetSelector* marker) { return marker->CachedSceneObject().IsActiveSelf(); };
    EXPECT_FALSE(shown(markers[0]) || shown(markers[1])) << "hidden until the tips are shown";

    objective.ShowTips();
    ASSERT_TRUE(shown(markers[0]) && shown(markers[1]));
    // Markers come in the order of the names in the objective: the depot first, then the bunker.
    EXPECT_EQ(markers[0]->CachedNode().GetPosition(), Object("Depot").CachedNode().GetPosition());
    EXPECT_EQ(markers[1]->CachedNode().GetPosition(), Object("Bunker").CachedNode().GetPosition());
    EXPECT_NE(markers[0]->Size(), markers[1]->Size()) << "each fits its object";

    Object("Depot").TakeDamage(1000, DamageType::Energy, false);
    EXPECT_FALSE(shown(markers[0]));
    EXPECT_TRUE(shown(markers[1]));
    // Shown again, the tips skip the object that is gone.
    objective.ShowTips();
    EXPECT_FALSE(shown(markers[0]));
}

TEST_F(MapTest, HighlightingFlashesTheRoadInRealTimeUntilSwitchedOff)
{
    engine::TileMap& road = *engine.GetScenes().GetActiveScene()->FindObject("Road")->GetComponent<engine::TileMap>();
    const engine::Color green {0, 1, 0, 1};
    map().HightlightTheRoad(true, green);
    // Game time stands still from here on, so a flash that still moves must run on real time.
    engine.GetTime().SetTimeScale(0.0f);
    RunSeconds(0.5);
    // Red is the channel to watch, because it falls from 1 in white to 0 in the highlight colour
    // while green stays at 1. Half a second brings it halfway.
    EXPECT_NEAR(road.GetColor().r, 0.5f, 0.05f);
    EXPECT_TRUE(RoadLayer().IsShown());
    EXPECT_TRUE(RoadLayer().Indicators()[0]->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(RoadLayer().Indicators()[0]->Renderer().GetColor(), green);

    map().HightlightTheRoad(false, green);
    EXPECT_EQ(road.GetColor(), White);
    // The road's colour is back at once, but the markers need time to disappear, so they are
    // checked after a wait.
    RunSeconds(0.5);
    EXPECT_FALSE(RoadLayer().IsShown());
    EXPECT_FALSE(RoadLayer().Indicators()[0]->GetSceneObject().IsActiveSelf());
}

TEST_F(MapTest, RoadMarkersShownAgainRightAfterAHideStayAtFullScale)
{
    MapRoadLayer& layer = RoadLayer();
    const engine::Color tint {1, 0, 0, 1};
    layer.ShowIndicators(tint);
    RunSeconds(0.2);
    layer.HideIndicators(tint);
    // Puts the show request inside the very next frame's update, when the hide has only just
    // begun. The references it captures are still alive, as the action runs in the wait below.
    engine.GetScenes().GetActiveScene()->CreateObject("Player").AddComponent<NextFrameAction>().Action = [&] {
        layer.ShowIndicators(tint);
    };
    RunSeconds(0.2);
    EXPECT_TRUE(layer.IsShown());
    const engine::SceneObject& marker = layer.Indicators()[3]->GetSceneObject();
    EXPECT_TRUE(marker.IsActiveSelf());
    // A hide that had gone on in spite of the new request would have left the marker inactive or
    // at a smaller scale.
    EXPECT_FLOAT_EQ(marker.GetNode().GetLocalScale().x, 1.0f);

    // Later in a hide, a show request is ignored.
    layer.HideIndicators(tint);
    // The hide is further along this time, so the request made after this wait no longer stops it.
    // The one-shot action above is used up and can't show the markers again.
    RunSeconds(0.04);
    layer.ShowIndicators(tint);
    RunSeconds(0.3);
    EXPECT_FALSE(layer.IsShown());
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(MapTest, PathArrowsBlinkThreeTimesInGameTimeAndDisappear)
{
    engine::SceneObject& arrow = *engine.GetScenes().GetActiveScene()->FindObject("PathIndicator");
    RunSeconds(0.5);
    // The arrow's opacity is halfway after half a second.
    EXPECT_NEAR(arrow.GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.5f, 0.05f);
    engine.GetTime().SetTimeScale(0.0f);
    RunSeconds(10.0);
    EXPECT_TRUE(arrow.IsActiveSelf());
    engine.GetTime().SetTimeScale(1.0f);
    // With the first 0.5 this makes 5.8 seconds of game time, as the ten paused seconds don't
    // count. The next 0.4 leads to 6.2, so the arrow goes in between, which fits three blinks of
    // two seconds each.
    RunSeconds(5.3);
    EXPECT_TRUE(arrow.IsActiveSelf());
    RunSeconds(0.4);
    EXPECT_FALSE(arrow.IsActiveSelf());
}

TEST(LoopObjectRotationTest, RotorsTurnOneDegreeASecondFromWholeDegreeStarts)
{
    engine::Engine engine(7);
    engine.GetScenes().RegisterBuilder("Scenery", [](engine::Scene& scene) {
        const engine::Scene::ConstructionScope construction(scene);
        for (const bool sync : {true, false}) {
            engine::SceneObject& mill = scene.CreateObject(sync ? "Synced" : "Free");
            std::vector<engine::Node*> rotors;
            for (int i = 0; i < 3; ++i) {
                rotors.push_back(&mill.CreateChild("Rotor").GetNode());
            }
            mill.AddComponent<LoopObjectRotation>(std::move(rotors), sync);
        }
        // Without rotors there is nothing to turn, and the component is expected to disable
        // itself.
        scene.CreateObject("Bare").AddComponent<LoopObjectRotation>(std::vector<engine::Node*> {}, false);
    });
    engine::Scene& scene = *engine.GetScenes().LoadScene("Scenery");
    const engine::SceneObject& synced = *scene.FindObject("Synced");
    const float start = synced.GetChild(0).GetNode().GetLocalRotation();
    EXPECT_EQ(start, std::floor(start));
    EXPECT_GE(start, -180.0f);
    EXPECT_LT(start, 180.0f);
    // Synced rotors share one starting angle, so the third matches the first.
    EXPECT_EQ(synced.GetChild(2).GetNode().GetLocalRotation(), start);
    EXPECT_FALSE(scene.FindObject("Bare")->GetComponent<LoopObjectRotation>()->IsEnabled());

    for (int frame = 0; frame < 50; ++frame) {
        engine.Tick(engine::Time::FixedStep);
    }
    // Fifty fixed steps make one second and so one degree. The absolute value accepts either
    // direction, and the tolerance leaves room for about one step of 0.02 degrees.
    EXPECT_NEAR(std::abs(synced.GetChild(1).GetNode().GetLocalRotation() - start), 1.0f, 0.03f);
}
