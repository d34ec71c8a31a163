/*
 * Runs the scene loader on real JSON files in a temporary folder that each test creates and
 * deletes. A test starts from one complete valid document, changes it, writes it to disk and loads
 * it through the fixture, which holds the problems and localization keys of the latest load.
 * Accepted scenes are compared field by field with the document. Refused scenes must come back as
 * null together with a message that names the file, the JSON pointer and what was found. The
 * fixture's enemy lookup returns addresses of its own members, so resolved references can be
 * compared as pointers.
 */
#include "content/ContentDatabase.h"
#include "content/ContentFolder.h"
#include "content/enemies/Enemy.h"
#include "content/scenes/LevelSceneLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace gridhold;
using nlohmann::json;

namespace {

// A scene with every section, 8 x 4 cells with the lower-left corner at (-4, -2).
json ValidScene()
{
    // Tests address this document by position ("/Waves/Hard/1/...", Points[1]), so reordering an
    // array breaks their pointers. The "=" symbol has no Type on purpose: the road layer may use
    // it, but a case below relies on the background refusing it. Spaces in the road rows need no
    // legend entry. Fields left out, such as Count in the Boat group, exercise the loader's
    // defaults.
    return json::parse(R"({
        "Tiles": {
            "Origin": [-4, -2],
            "Legend": [
                {"Symbol": ".", "Type": "Simple", "Sprite": "grass"},
                {"Symbol": "^", "Type": "High", "Sprite": "hill"},
                {"Symbol": "~", "Type": "Locked", "Sprite": "water"},
                {"Symbol": "=", "Sprite": "road"}
            ],
            "Layers": [
                {"Name": "Background", "Role": "Background", "Rows": ["..^^....", "........", "~~~~....", "........"]},
                {"Name": "Road", "Role": "Road", "Rows": ["        ", "========", "        ", "        "]}
            ]
        },
        "MapObjects": [{"Name": "Depot", "Position": [1, 1], "Size": "Simple_2X2", "Reward": 40,
                        "HealthSet": {"Easy": 50, "Normal": 80, "Hard": 100, "Hardcore": 120}}],
        "Bases": [{"Position": [3.5, 0.5]}],
        "Paths": [
            {"Name": "Main", "Kind": "Grid", "Points": [{"Position": [-4, 0.5]}, {"Position": [3.5, 0.5], "IsDropPoint": true}]},
            {"Name": "River", "Kind": "Spline", "Points": [{"Position": [-4, -0.5]}, {"Position": [-2, -0.5]},
                                                            {"Position": [0, -0.5]}, {"Position": [2, -0.5]}]}
        ],
        "PathIndicators": [{"Path": "Main", "Position": [-3.5, 0.5], "Rotation": -90}],
        "Waves": {
            "Hard": [{"DeltaTimeSinceLastWave": 5, "Groups": [{"Enemy": "Trooper", "Path": "Main", "Count": 3}]},
                     {"Briefing": {"LocalizationKey": "BRIEF_1", "Delay": 2}, "OnStartCustomEvents": ["ShowObjectiveTips", "CompleteWithDelay"],
                      "Groups": [{"Enemy": "Boat", "Path": "River", "Delta": 1, "CustomSpeed": 1.5}]}],
            "Easy": [{"Groups": [{"Enemy": "Trooper", "Path": "Main", "StartTime": 1}]}]
        },
        "Objectives": [{"Kind": "ObjectsToDestroy", "Objects": ["Depot"]}],
        "Camera": {"StartPosition": [0, 0], "StartSize": 4, "MinSize": 3, "MaxSize": 5}
    })");
}

// Members are initialized in declaration order, which matters here: the loader takes the folder
// path, so folder must stay declared before it. The lookup captures this and hands out the
// addresses of trooper and boat, so a loaded scene must not be used after the fixture is gone.
class LevelSceneLoaderTest : public ::testing::Test {
protected:
    LevelSceneLoaderTest()
    {
        // The loader already holds the path by now, because members are initialized before this
        // body runs. The folder only has to exist before the first Write.
        std::filesystem::create_directories(folder);
    }
    ~LevelSceneLoaderTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) const
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a following Load reads it. Opening truncates, so writing the same name
        // again replaces the earlier scene.
        std::ofstream(folder / (name + ".json")) << text;
    }
    // Passing a std::string picks the overload above and writes the text as it is, which is how
    // malformed JSON gets to disk. A json value comes here and is always well formed.
    void Write(const std::string& name, const json& document) const { Write(name, document.dump(2)); }

    std::unique_ptr<LevelScene> Load(const std::string& name)
    {
        // Tests load several times with the same fixture. Without clearing, the exact comparisons
        // of the problem list would also see the problems of earlier loads.
        problems.clear();
        keys.clear();
        return loader.Load(name, problems, keys);
    }

    // The problems as the validate command prints them.
    std::vector<std::string> Problems() const
    {
        std::vector<std::string> lines;
        for (const ContentProblem& problem : problems) {
            lines.push_back(problem.ToString());
        }
        return lines;
    }

    // The test name gives each test of this fixture its own folder, so tests running at the same
    // time in separate processes do not overwrite each other's Level_T.json. current_test_info()
    // is null outside a running test, which is fine here because the fixture is constructed within
    // one.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("gridhold-scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Enemy trooper;
    Enemy boat;
    // Default-constructed enemies are enough for the other groups, but the drop point rule applies
    // to helicopters, so that one comes from the shipped content. The scene's id is spelled
    // "Helicopter" and the content's "helicopter"; the loader's message quotes the scene's
    // spelling. An id that is none of these three gives null, which is how "Zeppelin" becomes an
    // unknown enemy.
    LevelSceneLoader loader {folder, [this](std::string_view id) -> const Enemy* {
                                 if (id == "Helicopter") {
                                     return gridhold::testing::ShippedContent().Enemies().Find("helicopter");
                                 }
                                 return id == "Trooper" ? &trooper : id == "Boat" ? &boat : nullptr;
                             }};
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keys;
};

} // namespace

// Compares the loaded scene with ValidScene section by section. The ASSERT checks on null and on
// sizes guard the dereferences and indexing after them, since a failed EXPECT would let the test
// run on into a crash.
TEST_F(LevelSceneLoaderTest, ReadsEverySectionOfAValidScene)
{
    Write("Level_T", ValidScene());
    const auto scene = Load("Level_T");
    ASSERT_NE(scene, nullptr) << ::testing::PrintToString(Problems());

    EXPECT_EQ(scene->Name, "Level_T");
    EXPECT_EQ(scene->Tiles.Width, 8);
    EXPECT_EQ(scene->Tiles.Height, 4);
    const TileLayerData& background = *scene->Tiles.FindLayer(TileLayerRole::Background);
    // Rows are written top first: row 0 is the bottom of the map.
    EXPECT_EQ(background.At(0, 1), '~');
    // The text rows run the other way: with a height of 4, text row r lands on y = 3 - r. The '~'
    // row has r = 2 and so y = 1, the row with the hills has r = 0 and y = 3, and the road has r =
    // 1 and y = 2.
    EXPECT_EQ(background.At(2, 3), '^');
    EXPECT_EQ(scene->Tiles.FindLayer(TileLayerRole::Road)->At(5, 2), '=');

    ASSERT_EQ(scene->MapObjects.size(), 1u);
    EXPECT_EQ(scene->MapObjects[0].Size, MapObjectSize::Simple_2X2);
    ASSERT_TRUE(scene->MapObjects[0].HealthSet.has_value());
    EXPECT_FLOAT_EQ(scene->MapObjects[0].HealthSet->GetValue(DifficultyLevel::Hardcore), 120.0f);

    ASSERT_EQ(scene->Paths.size(), 2u);
    EXPECT_TRUE(scene->FindPath("Main")->Points[1].IsDropPoint);
    EXPECT_EQ(scene->FindPath("River")->SplinePositions.size(), 4u);

    const WavesSetData& waves = scene->Waves;
    // An override flag tells whether the document has a list for that difficulty. ValidScene gives
    // Hard and Easy only, so Normal and Hardcore stay false.
    EXPECT_TRUE(waves.OverrideEasy);
    EXPECT_FALSE(waves.OverrideNormal);
    EXPECT_FALSE(waves.OverrideHardcore);
    ASSERT_EQ(waves.WavesHard.size(), 2u);
    EXPECT_FLOAT_EQ(waves.WavesHard[0].DeltaTimeSinceLastWave, 5.0f);
    // Compares addresses: the group must point at the very enemy the lookup returned, not at an
    // equal one.
    EXPECT_EQ(waves.WavesHard[0].Groups[0].Enemy, &trooper);
    EXPECT_EQ(waves.WavesHard[0].Groups[0].Count, 3);
    EXPECT_FALSE(waves.WavesHard[0].HasBriefing);
    const EnemyWaveData& second = waves.WavesHard[1];
    EXPECT_TRUE(second.HasBriefing);
    EXPECT_FLOAT_EQ(second.BriefingDelay, 2.0f);
    EXPECT_EQ(second.OnStartCustomEvents,
              (std::vector<WaveStartOperation> {WaveStartOperation::ShowObjectiveTips, WaveStartOperation::CompleteWithDelay}));
    EXPECT_EQ(second.Groups[0].CustomSpeed, 1.5f);
    // The Boat group states no Count, so 10 is the loader's default and not a value from the
    // document.
    EXPECT_EQ(second.Groups[0].Count, 10);
    EXPECT_FLOAT_EQ(waves.WavesEasy[0].Groups[0].StartTime, 1.0f);
    // Only the second Hard wave has a briefing, so exactly one key is reported. Its pointer
    // carries the zero-based wave index 1.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Key, "BRIEF_1");
    EXPECT_EQ(keys[0].Pointer, "/Waves/Hard/1/Briefing/LocalizationKey");
    EXPECT_FLOAT_EQ(scene->Camera.MaxSize, 5.0f);
}

// A scene with Extends is merged over its base: an array replaces the base's array as a whole,
// null removes the base's value, and absent fields are inherited. Hard therefore ends with one
// wave instead of 1 + 2, and Easy loses its override. The new group's path "River" exists only in
// the base, so references are checked against the merged scene.
TEST_F(LevelSceneLoaderTest, AnExtendingSceneStatesOnlyWhatDiffers)
{
    Write("Level_T", ValidScene());
    Write("Level_T_Heroic", json::parse(R"({
        "Extends": "Level_T",
        "Waves": {"Hard": [{"Groups": [{"Enemy": "Boat", "Path": "River", "Count": 7}]}], "Easy": null},
        "Objectives": []
    })"));
    const auto scene = Load("Level_T_Heroic");
    ASSERT_NE(scene, nullptr) << ::testing::PrintToString(Problems());

    // The name is that of the file asked for, not of the base that supplied most of the content.
    EXPECT_EQ(scene->Name, "Level_T_Heroic");
    EXPECT_EQ(scene->Tiles.Width, 8);
    EXPECT_EQ(scene->Paths.size(), 2u);
    ASSERT_EQ(scene->Waves.WavesHard.size(), 1u);
    EXPECT_EQ(scene->Waves.WavesHard[0].Groups[0].Count, 7);
    EXPECT_FALSE(scene->Waves.OverrideEasy);
    EXPECT_TRUE(scene->Objectives.empty());
}

TEST_F(LevelSceneLoaderTest, BrokenScenesAreRefusedWithTheFileAndLocation)
{
    // Each case changes one value of the valid scene.
    struct Case {
        // Pointer is a JSON pointer into ValidScene, Value is JSON text to put there, and Expected
        // is the message after the file name. A string value therefore needs its own quotes inside
        // the raw string.
        const char* Pointer;
        const char* Value;
        const char* Expected;
    };
    // The limits are tested just past their edge where possible. Five groups of 1000 and one of 1
    // each respect the limit per group, yet add up to 5 x 1000 + 1 = 5001, one over the limit per
    // wave. The two-point spline breaks the 3n + 1 rule, which gives 4 points for one curve and 7
    // for two. The base at x = 4 is refused, while the zigzag paths of the next test use x = 4 and
    // are accepted.
    const Case cases[] {
        {"/Tiles/Layers/0/Rows/2", R"("~~~~...")",
         "/Tiles/Layers/0/Rows/2: expected 8 characters like the first background row, found 7"},
        {"/Tiles/Layers/1/Rows", R"(["        ", "========", "        "])", "/Tiles/Layers/1/Rows: expected 4 rows like the background, found 3"},
        {"/Tiles/Layers/0/Rows/1", R"("...x....")", "/Tiles/Layers/0/Rows/1: expected symbols of the legend, found 'x' in column 3"},
        {"/Tiles/Layers/0/Rows/1", R"("...=....")",
         "/Tiles/Layers/0/Rows/1: expected background symbols with a tile type, found '=' in column 3"},
        {"/Tiles/Layers/1/Role", R"("Background")", "/Tiles/Layers: expected exactly one layer with the role Background, found 2"},
        {"/Waves/Hard/0/Groups/0/Enemy", R"("Zeppelin")",
         "/Waves/Hard/0/Groups/0/Enemy: expected the id of an enemy (enemies/), found \"Zeppelin\""},
        {"/Waves/Hard/0/Groups/0/Path", R"("Nowhere")",
         "/Waves/Hard/0/Groups/0/Path: expected the name of a path of this scene, found \"Nowhere\""},
        {"/Waves/Hard/0/Groups/0/Count", "0", "/Waves/Hard/0/Groups/0/Count: expected an integer from 1 to 1000, found the number 0"},
        {"/Waves/Hard/0/Groups/0/Count", "1000000",
         "/Waves/Hard/0/Groups/0/Count: expected an integer from 1 to 1000, found the number 1000000"},
        {"/Waves/Hard/0/Groups", R"([{"Enemy": "Trooper", "Path": "Main", "Count": 1000}, {"Enemy": "Trooper", "Path": "Main", "Count": 1000},
                                     {"Enemy": "Trooper", "Path": "Main", "Count": 1000}, {"Enemy": "Trooper", "Path": "Main", "Count": 1000},
                                     {"Enemy": "Trooper", "Path": "Main", "Count": 1000}, {"Enemy": "Trooper", "Path": "Main", "Count": 1}])",
         "/Waves/Hard/0/Groups: expected at most 5000 enemies in one wave, found 5001"},
        {"/Waves/Hard/0/Groups/0", R"({"Enemy": "Helicopter", "Path": "Main", "DropPath": "Main"})",
         "/Waves/Hard/0/Groups/0/Path: expected a grid path with a drop point before its last point, where the helicopter "
         "\"Helicopter\" hovers, found \"Main\" without one"},
        {"/Waves/Hard/0/Groups", "[]", "/Waves/Hard/0/Groups: expected at least one enemy group, found none"},
        {"/Waves/Hard", "null", "/Waves/Hard: expected the Hard waves, which every difficulty without its own list plays, found nothing"},
        {"/Waves/Hard/0/OnStartCustomEvents", R"(["Explode"])",
         "/Waves/Hard/0/OnStartCustomEvents/0: expected one of ShowObjectiveTips, CompleteWithDelay, CompleteWithoutDelay, "
         "found \"Explode\""},
        {"/Paths/1/CachedPointsPerUnit", "101", "/Paths/1/CachedPointsPerUnit: expected an integer from 1 to 100, found the number 101"},
        {"/Paths/0/Points/1/Position", "[4.5, 0.5]",
         "/Paths/0/Points/1/Position: expected a path point on the map (x from -4 to 4, y from -2 to 2), found (4.5, 0.5)"},
        {"/Paths/1/Points/0/Position", "[-4, -2.25]",
         "/Paths/1/Points/0/Position: expected a path point on the map (x from -4 to 4, y from -2 to 2), found (-4, -2.25)"},
        {"/Paths/1/Points", R"([{"Position": [0, 0]}, {"Position": [1, 0]}])",
         "/Paths/1/Points: expected 3 control points per curve plus the first anchor (4, 7, 10, ...), found 2"},
        {"/MapObjects/0/Position", "[3.5, 1.5]",
         "/MapObjects/0/Position: expected an object whose cells all lie on the map (x from -4 to 4, y from -2 to 2), "
         "found one reaching (3, 2)"},
        {"/Objectives/0/Objects/0", R"("Tower")",
         "/Objectives/0/Objects/0: expected the name of a map object of this scene, found \"Tower\""},
        {"/Bases/0/Position", "[4, 0]", "/Bases/0/Position: expected a base on the map (x from -4 to 4, y from -2 to 2), found (4, 0)"},
        {"/Camera/MinSize", "6", "/Camera/MinSize: expected a minimum size not above the maximum 5, found 6"},
        {"/Teleporters", "[]", "/Teleporters: expected a known field, found unknown field \"Teleporters\""},
    };
    for (const Case& testCase : cases) {
        // A fresh copy for each case keeps the changes from piling up, so each file differs from
        // the valid scene in one place.
        json document = ValidScene();
        // On a mutable document, operator[] with a pointer adds an object member that is absent.
        // That lets the same table add "/Teleporters" or "/Paths/1/CachedPointsPerUnit" as well as
        // replace existing values.
        document[json::json_pointer(testCase.Pointer)] = json::parse(testCase.Value);
        Write("Level_T", document);
        const std::string expected = std::string("scenes/Level_T.json: ") + testCase.Expected;
        EXPECT_EQ(Load("Level_T"), nullptr) << expected;
        // Comparing the whole list also demands that one mistake yields one problem: a follow-up
        // message caused by the same value fails the case.
        EXPECT_EQ(Problems(), std::vector<std::string> {expected});
    }
}

TEST_F(LevelSceneLoaderTest, SizesBeyondAnyLevelAreRefusedAndLongPathsStillLoad)
{
    // Makes count points that jump between the left and right edge while y climbs from -2 and
    // stays below 2. For count = 4 they are (-4, -2), (4, -1), (-4, 0) and (4, 1). All lie on the
    // 8 x 4 map, so only the number of points or the length of the path can be refused.
    const auto zigzag = [](std::size_t count) {
        json points = json::array();
        for (std::size_t i = 0; i < count; ++i) {
            points.push_back({{"Position", {i % 2 == 0 ? -4.0 : 4.0, -2.0 + 4.0 * static_cast<double>(i) / static_cast<double>(count)}}});
        }
        return points;
    };
    // These changes touch several values or build large ones, so a case carries a function instead
    // of a pointer and JSON text.
    struct Case {
        std::function<void(json&)> Change;
        std::string Expected;
    };
    const Case cases[] {
        {[](json& scene) {
             // Both layers are widened together, because a road row that differs in length from
             // the background would be reported for that instead. The width of 257 is one over the
             // limit, and the height stays at 4.
             for (json& layer : scene["Tiles"]["Layers"]) {
                 layer["Rows"] = json::array();
                 for (int row = 0; row < 4; ++row) {
                     layer["Rows"].push_back(std::string(257, layer["Role"] == "Road" ? ' ' : '.'));
                 }
             }
         },
         "/Tiles/Layers: expected a map of at most 256 x 256 cells, found 257 x 4"},
        {[&zigzag](json& scene) { scene["Paths"][0]["Points"] = zigzag(100001); },
         "/Paths/0/Points: expected at most 100000 points, found 100001"},
        // 3000 curves crossing the map: about 24,000 units of length.
        {[&zigzag](json& scene) {
             // 9001 = 3 x 3000 + 1 satisfies the control point rule, so the refusal comes from the
             // sample limit: about 24,000 units at 100 samples each are some 2.4 million, well
             // over 1,000,000.
             scene["Paths"][1]["Points"] = zigzag(9001);
             // 100 is the highest value the field accepts, so the setting itself causes no
             // problem.
             scene["Paths"][1]["CachedPointsPerUnit"] = 100;
         },
         "/Paths/1/Points: expected curves of at most 1000000 samples (CachedPointsPerUnit per unit of length), found up to "},
    };
    for (const Case& testCase : cases) {
        json document = ValidScene();
        testCase.Change(document);
        Write("Level_T", document.dump());
        EXPECT_EQ(Load("Level_T"), nullptr) << testCase.Expected;
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(Problems());
        // rfind with position 0 can only match at the start, which makes this a prefix test. The
        // sample limit's message goes on with a computed figure that the case leaves out.
        EXPECT_EQ(Problems()[0].rfind("scenes/Level_T.json: " + testCase.Expected, 0), 0u) << Problems()[0];
    }

    json document = ValidScene();
    // A grid path well below 100,000 points must load with its full count, so the loader may
    // neither thin the points out nor fail on long lists.
    document["Paths"][0]["Points"] = zigzag(60000);
    Write("Level_T", document);
    const auto scene = Load("Level_T");
    ASSERT_NE(scene, nullptr) << ::testing::PrintToString(Problems());
    EXPECT_EQ(scene->FindPath("Main")->Points.size(), 60000u);
}

TEST_F(LevelSceneLoaderTest, UnreadableFilesAndChainsAreRefused)
{
    // The explicit std::string is needed: a plain literal converts equally well to std::string and
    // to json, which would make the call ambiguous. The text is 10 characters long, so the parser
    // reports the missing value at column 11.
    Write("Broken", std::string(R"({"Tiles": )"));
    EXPECT_EQ(Load("Broken"), nullptr);
    EXPECT_EQ(Problems(), std::vector<std::string> {"scenes/Broken.json: /: expected valid JSON, found a syntax error at line 1, column 11"});

    EXPECT_EQ(Load("Missing"), nullptr);
    EXPECT_EQ(Problems(), std::vector<std::string> {"scenes/Missing.json: /: expected a scene file, found none"});

    Write("A", json {{"Extends", "B"}});
    Write("B", json {{"Extends", "A"}});
    // Loading A reads B, whose Extends leads back to A. The problem is reported in B, the file
    // that closes the circle, and only the first problem is checked.
    EXPECT_EQ(Load("A"), nullptr);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().ToString(), "scenes/B.json: /Extends: expected a scene that does not extend this one again, found \"A\"");

    // Names come from content files and must stay inside the scenes folder.
    Write("C", json {{"Extends", "../C"}});
    EXPECT_EQ(Load("C"), nullptr);
    EXPECT_EQ(Problems(), std::vector<std::string> {"scenes/C.json: /Extends: expected the name of another scene (letters, digits, "
                                                    "'_' and '-'), found a string \"../C\""});
    // The name passed to Load has to meet the same demand as one in Extends. Load clears the list
    // first, so the single problem belongs to this call.
    EXPECT_EQ(Load("../secrets"), nullptr);
    EXPECT_EQ(problems.size(), 1u);
}
