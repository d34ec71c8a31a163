/*
 * Builds the content and data that battlefield tests run on: JSON edits that add test enemies, one
 * fixed map with no waves, and wave and group records. A test applies the edits from Enemies,
 * takes the map from Field, and fills waves with Wave and Group, whose path names must match those
 * Field defines. Nothing is shared between calls, so a test may change what it gets.
 */
#include "TestScenes.h"

namespace gridhold::test {
namespace {

using nlohmann::json;

TestContent::Edit EnemyFile(const std::string& id, json controller)
{
    // Captures by value because the edit runs after the locals in Enemies are gone. It replaces
    // the whole file rather than merging into it.
    return {"enemies/" + id + ".json", [id, controller](json& file) {
                file = {{"Template", "Test_" + id}, {"Controller", controller}};
            }};
}

// One value for all four difficulties, so a test's numbers don't depend on the one it plays.
json Flat(float value)
{
    return {{"Easy", value}, {"Normal", value}, {"Hard", value}, {"Hardcore", value}};
}

} // namespace

std::vector<TestContent::Edit> TestScenes::Enemies()
{
    const json shielded {{"Kind", "Earthworm"}, {"HealthSet", Flat(100)}, {"HasShield", true}, {"DefaultSpeed", 1.0}};
    json shield1 = shielded;
    shield1["ShieldSet"] = Flat(1);
    json shield10 = shielded;
    shield10["ShieldSet"] = Flat(10);
    const json carrier {{"Kind", "Car"}, {"HealthSet", Flat(50)}, {"DefaultSpeed", 1.0}, {"SpawnUnitsAfterDeath", true},
                        {"EnemyToSpawn", "trooper"}, {"EnemiesToSpanwDistanceDelta", 0.5}};
    json carrier3 = carrier;
    carrier3["EnemiesToSpanwCount"] = 3;
    json carrier4 = carrier;
    carrier4["EnemiesToSpanwCount"] = 4;
    const json tank {{"Kind", "Tank"}, {"HealthSet", Flat(300)}, {"DefaultSpeed", 1.0}, {"TrackIdleAnimationSpeed", 1.0},
                     {"InitialTrailParticleLifetime", 2.0}, {"TrailParticleLifeTime", 1.0}};
    return {
        EnemyFile("shield_1", shield1),
        EnemyFile("shield_10", shield10),
        EnemyFile("carrier_3", carrier3),
        EnemyFile("carrier_4", carrier4),
        EnemyFile("test_tank", tank),
        {"enemysets/EmpireForces.json",
         [](json& set) {
             // Appends to the set, keeping its existing entries. Each id must match an EnemyFile
             // above, and applying the edit twice would list it twice.
             for (const char* id : {"shield_1", "shield_10", "carrier_3", "carrier_4", "test_tank"}) {
                 set["Enemies"].push_back(id);
             }
         }},
    };
}

LevelScene TestScenes::Field()
{
    LevelScene scene;
    scene.Name = "Field";
    SceneTiles& tiles = scene.Tiles;
    tiles.Origin = {-10, -6};
    tiles.Width = 20;
    tiles.Height = 12;
    tiles.Legend['.'] = {"ground_grass", TileType::Simple};
    tiles.Legend['='] = {"road", std::nullopt};
    std::vector<std::string> road(12, std::string(20, ' '));
    // Counted down from the top edge at y = 6, row 5 spans y = 0 to 1, so its centre is the 0.5
    // that Main follows.
    road[5] = std::string(20, '=');
    tiles.Layers.push_back({"Background", TileLayerRole::Background, std::vector<std::string>(12, std::string(20, '.')), {}, 0});
    tiles.Layers.push_back({"Road", TileLayerRole::Road, road, {}, 1});
    scene.Bases.push_back({{7.5f, 0.5f}, "base"});
    scene.Paths.push_back({"Main", PathKind::Grid, {{{-10, 0.5f}}, {{7.5f, 0.5f}}}, {}, 12});
    scene.Paths.push_back({"Bend",
                           PathKind::Grid,
                           {{{-10, -3.5f}}, {{-6.5f, -3.5f}, true}, {{-4.5f, -3.5f}}, {{-4.5f, -1.5f}}, {{-4.5f, 0.5f}}, {{7.5f, 0.5f}}},
                           {},
                           12});
    scene.Paths.push_back({"Air", PathKind::Grid, {{{-10, 4.5f}}, {{-4.5f, 4.5f}, false, true}, {{7.5f, 0.5f}}}, {}, 12});
    // Starts at the point flagged on Air; move both together, or dropped units would start away
    // from where the heli releases them.
    scene.Paths.push_back({"Drop", PathKind::Grid, {{{-4.5f, 4.5f}}, {{-4.5f, 0.5f}}, {{7.5f, 0.5f}}}, {}, 12});
    return scene;
}

EnemyWaveData TestScenes::Wave(float deltaTimeSinceLastWave, std::vector<EnemyGroupData> groups)
{
    EnemyWaveData wave;
    wave.DeltaTimeSinceLastWave = deltaTimeSinceLastWave;
    wave.Groups = std::move(groups);
    return wave;
}

EnemyGroupData TestScenes::Group(const Enemy& enemy, std::string path, int count, float delta, float startTime)
{
    EnemyGroupData group;
    // Keeps only the address, so the enemy must outlive the group and a temporary must not be
    // passed.
    group.Enemy = &enemy;
    group.Path = std::move(path);
    group.Count = count;
    group.Delta = delta;
    group.StartTime = startTime;
    return group;
}

} // namespace gridhold::test
