/*
 * Checks recorded runs kept as JSON under tests/golden against the content shipped with the game.
 * One test compares the list of files with the runs that the content calls for, and a
 * parameterised suite plays each file again and asks for an empty difference. Data goes from file
 * text through GoldenRun::FromJson to a run, then through GoldenRuns::Play to a second run, and
 * FirstDifference turns the pair into a message. The remaining tests feed changed content or
 * handmade runs into the same comparison and check the JSON round trip.
 */
#include "game/replay/GoldenRun.h"
#include "game/replay/GoldenRuns.h"

#include "content/ContentLoader.h"
#include "engine/storage/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace gridhold {
namespace {

const std::filesystem::path GoldenFolder = std::filesystem::path(GRIDHOLD_SOURCE_DIR) / "tests" / "golden";

std::vector<std::string> StoredFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenFolder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives entries in no specified order, so the names are sorted here and
    // the expected names are sorted the same way before the two lists are compared.
    std::sort(names.begin(), names.end());
    return names;
}

GoldenRun Stored(const std::string& file)
{
    // A file that cannot be opened reads as empty text, so a failure only shows through what
    // FromJson returns.
    std::ifstream stream(GoldenFolder / file);
    const std::string text {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<GoldenRun> run = GoldenRun::FromJson(text, error);
    // ASSERT_TRUE cannot be used in a function that returns a value. The failure is recorded here
    // and a default run goes back, so the caller still has something to compare.
    EXPECT_TRUE(run) << file << ": " << error;
    return run.value_or(GoldenRun {});
}

// The stored run played again from the content in `folder`.
GoldenRun Replayed(const GoldenRun& stored, const std::string& folder)
{
    // Play works on the vector it is given, so it gets a copy and the caller's stored run stays
    // unchanged as the expected side.
    std::vector<GoldenRun> runs {stored};
    const std::vector<std::string> errors = GoldenRuns::Play(runs, folder, 1);
    EXPECT_EQ(errors.front(), "");
    return runs.front();
}

TEST(GoldenRuns, EveryShippedLevelAndModeHasItsStoredRunAndNoOtherIsKept)
{
    const ContentLoadResult content = ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR);
    // The content is dereferenced below, so a failed load has to end the test here.
    ASSERT_NE(content.Content, nullptr);
    std::vector<std::string> expected;
    for (const GoldenRun& run : GoldenRuns::Of(*content.Content)) {
        expected.push_back(run.FileName());
    }
    std::sort(expected.begin(), expected.end());
    // Comparing whole lists finds both kinds of mismatch: a level and mode without a file, and a
    // file that no level and mode asks for.
    EXPECT_EQ(StoredFiles(), expected) << "re-record with `make golden` when the levels changed";
}

class StoredGoldenRun : public ::testing::TestWithParam<std::string> {};

// One test a run, so that the runs play side by side.
TEST_P(StoredGoldenRun, PlaysAgainAsStored)
{
    const GoldenRun stored = Stored(GetParam());
    EXPECT_EQ(GoldenRun::FirstDifference(stored, Replayed(stored, GRIDHOLD_DATA_SOURCE_DIR)), "")
        << "if the rules were changed on purpose, re-record with `make golden` and say why in the commit";
}

// StoredFiles runs while the tests are being registered, before any test body, so the folder must
// be readable at that time.
INSTANTIATE_TEST_SUITE_P(Shipped, StoredGoldenRun, ::testing::ValuesIn(StoredFiles()),
                         [](const ::testing::TestParamInfo<std::string>& file) {
                             // Test names may hold only letters, digits and underscores.
                             // "Level_01_Alliance.Normal.json" loses its last extension and
                             // becomes "Level_01_Alliance_Normal".
                             std::string name = file.param.substr(0, file.param.rfind('.'));
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(GoldenRuns, ARuleChangeIsCaughtAtTheFirstStepItShowsIn)
{
    const engine::testing::ScratchFolder scratch;
    const std::filesystem::path data = scratch / "data";
    // The change below is made in a scratch copy, because the other tests read the source folder
    // itself.
    std::filesystem::copy(GRIDHOLD_DATA_SOURCE_DIR, data, std::filesystem::copy_options::recursive);
    nlohmann::json car;
    // The temporary stream is closed at the end of this statement, before the same file is opened
    // again for truncation.
    std::ifstream(data / "enemies" / "car.json") >> car;
    // One percent is enough: a speed of 2.0 would become 2.02, and the replay has to notice it.
    car["Controller"]["DefaultSpeed"] = car["Controller"]["DefaultSpeed"].get<double>() * 1.01;
    std::ofstream(data / "enemies" / "car.json", std::ios::trunc) << car.dump(2);

    const GoldenRun stored = Stored("Level_01_Alliance.Normal.json");
    const std::string difference = GoldenRun::FirstDifference(stored, Replayed(stored, data.string()));

    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The step number after it is left open.
    EXPECT_EQ(difference.rfind("first difference at step ", 0), 0u) << difference;
}

// Only the level, hashes and result are set. The mode keeps its default, which shows up as
// "Normal" in the file name checked further down.
GoldenRun Made(std::vector<GoldenRun::StepHash> hashes, int lives)
{
    GoldenRun run;
    run.Level = "Level_01_Alliance";
    run.Hashes = std::move(hashes);
    run.Result = {{"result", "Victory"}, {"lives", lives}};
    return run;
}

TEST(GoldenRun, ReportsTheFirstDifferenceOnly)
{
    const GoldenRun stored = Made({{250, "aa"}, {500, "bb"}, {750, "cc"}}, 20);
    struct Case {
        const char* Name;
        GoldenRun Actual;
        std::string Difference;
    };
    // Every case is compared with the same stored run. In "two steps differ" the hashes at 500 and
    // 750 both deviate, yet only 500 may be named, and the result is reported when all hashes
    // agree.
    const std::vector<Case> cases {
        {"the same", Made({{250, "aa"}, {500, "bb"}, {750, "cc"}}, 20), ""},
        {"two steps differ", Made({{250, "aa"}, {500, "b2"}, {750, "c2"}}, 20),
         "first difference at step 500: expected bb, got b2"},
        {"ended early", Made({{250, "aa"}, {500, "bb"}}, 20),
         "first difference at step 750: expected cc, got no hash (the run had ended)"},
        {"only the result", Made({{250, "aa"}, {500, "bb"}, {750, "cc"}}, 19),
         "the result's lives differs: expected 20, got 19"},
    };
    for (const Case& check : cases) {
        EXPECT_EQ(GoldenRun::FirstDifference(stored, check.Actual), check.Difference) << check.Name;
    }
}

TEST(GoldenRun, ReadsWhatItWritesAndRefusesAnotherFormat)
{
    // Step 501 breaks the spacing of 250, so the round trip succeeds only if each step is written
    // out with its hash.
    const GoldenRun run = Made({{250, "aa"}, {501, "bb"}}, 20);
    std::string error;
    const std::optional<GoldenRun> read = GoldenRun::FromJson(run.ToJson(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(GoldenRun::FirstDifference(run, *read), "");
    EXPECT_EQ(read->FileName(), "Level_01_Alliance.Normal.json");

    nlohmann::json older = nlohmann::json::parse(run.ToJson());
    // Nothing but the format number changes, so the refusal can only come from that field.
    older["format"] = 0;
    EXPECT_FALSE(GoldenRun::FromJson(older.dump(), error));
    EXPECT_EQ(error, "format 0 is not 1; re-record the golden runs");
}

} // namespace
} // namespace gridhold
