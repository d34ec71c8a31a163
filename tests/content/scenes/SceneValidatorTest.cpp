/*
 * Checks the scenes that ship with the game and the way the validate command reports broken ones.
 * The first test validates the shipped data and loads the campaign scenes to see that together
 * they use each lane feature. The others change files in a content folder, run the command on its
 * path and look for exact lines in its output. Because several files are broken in one run, these
 * tests also prove that one problem does not hide another.
 */
#include "content/ContentDatabase.h"
#include "content/ContentFolder.h"
#include "content/ValidateCommand.h"
#include "content/scenes/LevelSceneLoader.h"
#include "content/scenes/SceneValidator.h"

#include <gtest/gtest.h>

#include <set>

namespace gridhold {
namespace {

// Splits at line feeds and drops whatever follows the last one, so "a\n\nb" gives "a" and "". An
// empty text gives an empty list. Output is therefore compared only in complete lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The second half is a coverage check on the data, not on the code: it fails when the shipped
// scenes stop using a feature, even if every file is valid.
TEST(SceneValidatorTest, ShippedScenesAreValidAndCoverEveryKindOfLane)
{
    const ContentDatabase& content = testing::ShippedContent();
    std::vector<ContentProblem> problems;
    EXPECT_EQ(SceneValidator::Check(GRIDHOLD_DATA_SOURCE_DIR, content, problems), 24);
    // Each problem becomes its own non-fatal failure, so one run lists them all.
    for (const ContentProblem& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }

    const LevelSceneLoader loader(std::filesystem::path(GRIDHOLD_DATA_SOURCE_DIR) / "scenes",
                                  [&content](std::string_view id) { return content.Enemies().Find(id); });
    std::set<EnemyKind> kinds;
    // The flags gather over all campaign levels, so no single scene has to contain everything.
    bool spline = false, dropPath = false, objective = false, shields = false;
    bool easy = false, normal = false, hardcore = false;
    // Only the scene from SceneName() is loaded for each level. A feature used just in an iron
    // mode scene does not count here.
    for (const auto& level : content.CampaignLevels().All()) {
        std::vector<LocalizationKeyUse> keys;
        const auto scene = loader.Load(level->SceneName(), problems, keys);
        ASSERT_NE(scene, nullptr) << level->Id();
        easy |= scene->Waves.OverrideEasy;
        normal |= scene->Waves.OverrideNormal;
        hardcore |= scene->Waves.OverrideHardcore;
        objective |= !scene->Objectives.empty();
        for (const PathData& path : scene->Paths) {
            spline |= path.Kind == PathKind::Spline;
        }
        // Only the Hard waves are searched, so an enemy kind that appears just in another
        // difficulty's list does not count.
        for (const EnemyWaveData& wave : scene->Waves.WavesHard) {
            for (const EnemyGroupData& group : wave.Groups) {
                // The enemy can be dereferenced without a check because the loader refuses a scene
                // with an unknown enemy id, and a null scene has already ended the test above.
                kinds.insert(group.Enemy->Controller().Kind);
                shields |= group.Enemy->Controller().HasShield;
                dropPath |= !group.DropPath.empty();
            }
        }
    }
    // The set holds distinct kinds, so equal sizes mean that each enum value occurs. A new
    // EnemyKind makes this fail until a campaign scene uses it in a Hard wave.
    EXPECT_EQ(kinds.size(), EnumNames<EnemyKind>::Values.size());
    EXPECT_TRUE(spline && dropPath && objective && shields);
    EXPECT_TRUE(easy && normal && hardcore);
}

TEST(SceneValidatorTest, ValidateRefusesMissingAndBrokenScenes)
{
    const testing::ContentFolder folder;
    // A scene file that is gone cannot report itself. The message is expected from the level that
    // names it, at its IronModeSceneName field.
    folder.Remove("scenes/Level_03_Empire_Iron.json");
    folder.Edit("scenes/Level_02_Alliance.json", [](nlohmann::json& scene) {
        // Two mistakes go into the same scene, and both lines are expected below, so checking must
        // not stop at the first one.
        scene["Waves"]["Hard"][0]["Groups"][0]["Enemy"] = "zeppelin";
        scene["Paths"][0]["Points"][0]["Position"] = {-11, 3.5};
    });
    folder.Edit("scenes/Level_01_Empire_Heroic.json", [](nlohmann::json& scene) { scene["Extends"] = "../levels/Level_01_Empire"; });

    const ValidateCommandResult result = ValidateCommand::Run(folder.Path());
    EXPECT_EQ(result.ExitCode, 1);
    const std::vector<std::string> lines = Lines(result.Output);
    // Matches whole lines, so additional text before or after a message makes the check fail.
    const auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("scenes/Level_02_Alliance.json: /Paths/0/Points/0/Position: expected a path point on the map "
                    "(x from -10 to 10, y from -6 to 6), found (-11, 3.5)"))
        << result.Output;
    EXPECT_TRUE(has("scenes/Level_02_Alliance.json: /Waves/Hard/0/Groups/0/Enemy: expected the id of an enemy (enemies/), "
                    "found \"zeppelin\""));
    EXPECT_TRUE(has("scenes/Level_01_Empire_Heroic.json: /Extends: expected the name of another scene (letters, digits, '_' "
                    "and '-'), found a string \"../levels/Level_01_Empire\""));
    EXPECT_TRUE(has("levels/Level_03_Empire.json: /IronModeSceneName: expected a scene under scenes/, found "
                    "\"Level_03_Empire_Iron\" missing"));
}

// Breaks one level file and two scenes, and expects a single run to report all three.
TEST(SceneValidatorTest, OneRunReportsTheScenesBesideTheProblemsOfOtherFiles)
{
    const testing::ContentFolder folder;
    folder.Edit("levels/Level_01_Alliance.json", [](nlohmann::json& level) { level["StartFunds"] = -5; });
    folder.Edit("scenes/Level_02_Alliance.json", [](nlohmann::json& scene) { scene["Waves"]["Hard"][0]["Groups"][0]["Count"] = 1000000; });
    // A helicopter whose only drop point is the end of its route would hover there for ever.
    folder.Edit("scenes/Level_04_Alliance.json", [](nlohmann::json& scene) {
        // The route is found by name, so the test does not depend on where it stands in the
        // scene's path list.
        for (nlohmann::json& path : scene["Paths"]) {
            if (path["Name"] == "HeliRoute") {
                // Moves the drop point from the second point to the last. The path still has one,
                // but a helicopter needs it before the end of its route, so the message says
                // "without one".
                path["Points"][1].erase("IsDropPoint");
                path["Points"].back()["IsDropPoint"] = true;
            }
        }
        // Replaces the whole group, leaving no field of the shipped one that could cause another
        // problem.
        scene["Waves"]["Hard"][0]["Groups"][0] = {{"Enemy", "helicopter"}, {"Path", "HeliRoute"}, {"DropPath", "TroopDrop"}};
    });

    const ValidateCommandResult result = ValidateCommand::Run(folder.Path());
    EXPECT_EQ(result.ExitCode, 1);
    const std::vector<std::string> lines = Lines(result.Output);
    const auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("levels/Level_01_Alliance.json: /StartFunds: expected an integer of at least 0, found the number -5")) << result.Output;
    EXPECT_TRUE(has("scenes/Level_02_Alliance.json: /Waves/Hard/0/Groups/0/Count: expected an integer from 1 to 1000, found the "
                    "number 1000000"));
    EXPECT_TRUE(has("scenes/Level_04_Alliance.json: /Waves/Hard/0/Groups/0/Path: expected a grid path with a drop point before its "
                    "last point, where the helicopter \"helicopter\" hovers, found \"HeliRoute\" without one"));
}

// Merging a scene over its base recurses once per level of nesting: such a file must be
// refused before the merge, not overflow the stack in it.
TEST(SceneValidatorTest, AnExtendingSceneNestedBeyondReasonIsRefusedBeforeTheMerge)
{
    const testing::ContentFolder folder;
    const std::size_t levels = 1000000;
    // The nesting is written directly as text, a million opening and closing brackets, so the test
    // itself never builds or walks such a deep value.
    folder.Write("scenes/Level_01_Alliance_Heroic.json",
                 R"({"Extends": "Level_01_Alliance", "Camera": )" + std::string(levels, '[') + std::string(levels, ']') + "}");

    const ValidateCommandResult result = ValidateCommand::Run(folder.Path());
    EXPECT_EQ(result.ExitCode, 1);
    // Points at the first value that is too deep. Counting the root object as level 1, /Camera is
    // level 2 and the 63 steps of "/0" lead to level 65, one past the limit of 64.
    std::string pointer = "/Camera";
    for (int level = 1; level < 64; ++level) {
        pointer += "/0";
    }
    // Searches the raw output up to the line feed. The failure message is cut to 2000 characters
    // because the output may be huge.
    EXPECT_NE(result.Output.find("scenes/Level_01_Alliance_Heroic.json: " + pointer +
                                 ": expected arrays and objects nested at most 64 levels deep, found deeper nesting\n"),
              std::string::npos)
        << result.Output.substr(0, 2000);
}

} // namespace
} // namespace gridhold
