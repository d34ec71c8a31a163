/*
 * Checks the JSON form of a player's progress in both directions. A richly filled progress is
 * written, read back and compared, and its text is inspected for the exact member names and
 * numbers. Hand-made documents then show what the reader tolerates (names in place of numbers,
 * gaps, unknown members) and what it refuses, namely values of the wrong kind and extreme nesting.
 * A refused document yields a null progress and an error that tells where the trouble lies.
 */
#include "content/levels/LevelSettings.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/ProgressSerializer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace gridhold;

namespace {

// The records are made by hand, not from the configured campaigns.
const LevelSettings NoCampaigns;

// The seed makes records differ: seed 1 gives 41 research points and a Counter of -1, seed 2 gives
// 42 and -2. A serializer that swapped the normal and hardcore records would therefore fail the
// comparison.
void Fill(CampaignProgress& campaign, int seed)
{
    campaign.IsInitialized = true;
    campaign.ResearchPoints = 40 + seed;
    campaign.SetCurrentDifficultyLevel(DifficultyLevel::Hard);
    campaign.SetBool("TutorialCompleted_Basics", true);
    campaign.SetInt("Counter", -seed);
    // Non-ASCII text, quotes and a line break force the writer to escape; the break also matters
    // to the test that expects the whole document on one line.
    campaign.SetString("Note", "Ünïcode ✓ \"quoted\"\nline");
    // The first balance does not fit in 32 bits and the second is negative, so narrowing or an
    // unsigned type would change them.
    campaign.CurrencyBalances = {{"Coins", 5'000'000'000LL + seed}, {"Gems", -3}};
    // The second item has no upgrades, which covers an empty list.
    campaign.ItemConfigs = {
        {"GunTower", 0, {{"GUNTOWER_UP_DAMAGE", UpgradeState::Opened}, {"GUNTOWER_UP_RANGE", UpgradeState::Closed}}},
        {"AirStrike", 0, {}},
    };
    // This reference points into the vector, so finish with it before the push_back below, which
    // may reallocate and leave it dangling.
    CampaignLevelConfig& first = campaign.LevelConfigs.emplace_back();
    first.Id = "Level_01_Alliance";
    first.State = LevelState::Completed;
    // Scores are set for some difficulties and not for others, so the round trip also has to keep
    // the gaps.
    first.GetLevelResult(LevelMode::Normal).SetScore(DifficultyLevel::Easy, 3);
    first.GetLevelResult(LevelMode::Normal).SetScore(DifficultyLevel::Hardcore, 1);
    first.GetLevelResult(LevelMode::Iron).SetScore(DifficultyLevel::Normal, 2);
    campaign.LevelConfigs.push_back({"Level_02_Alliance", LevelState::Opened, {}});
    campaign.IngameGoodConfigs = {{"BombBooster", 2}, {"LivesBooster", 0}};
}

// Field by field, so that a member the writer or the reader forgets shows up here.
void ExpectEqual(const CampaignProgress& actual, const CampaignProgress& expected)
{
    EXPECT_EQ(actual.IsInitialized, expected.IsInitialized);
    EXPECT_EQ(actual.Id, expected.Id);
    EXPECT_EQ(actual.Name, expected.Name);
    EXPECT_EQ(actual.BoolPrefs, expected.BoolPrefs);
    EXPECT_EQ(actual.IntPrefs, expected.IntPrefs);
    EXPECT_EQ(actual.StringPrefs, expected.StringPrefs);
    EXPECT_EQ(actual.CampaignId, expected.CampaignId);
    EXPECT_EQ(actual.ResearchPoints, expected.ResearchPoints);
    EXPECT_EQ(actual.CurrencyBalances, expected.CurrencyBalances);
    EXPECT_EQ(actual.ItemConfigs, expected.ItemConfigs);
    EXPECT_EQ(actual.LevelConfigs, expected.LevelConfigs);
    EXPECT_EQ(actual.IngameGoodConfigs, expected.IngameGoodConfigs);
    EXPECT_EQ(actual.GetCurrentDifficultyLevel(), expected.GetCurrentDifficultyLevel());
}

std::unique_ptr<PlayerProgress> RichProgress()
{
    auto progress = std::make_unique<PlayerProgress>("Slot_1", NoCampaigns);
    progress->SetBool("IsHardcoreUnlocked", true);
    progress->SetInt("AppStatCompletedGameplaySessionsLevel_01_Alliance", 12);
    progress->SetString("Last", "Empire");
    for (const char* campaignId : {"Alliance", "Empire"}) {
        // The emplace returns the stored element, so the records filled next are the ones inside
        // the map and not those of a temporary.
        SideProgress& side = progress->CampaignProgresses.emplace(campaignId, SideProgress(campaignId, campaignId)).first->second;
        Fill(*side.normalCampaignModeProgress, 1);
        Fill(*side.hardcoreCampaignModeProgress, 2);
    }
    SurvivalProgress& survival = *progress->SurvivalModeProgress;
    survival.IsInitialized = true;
    survival.SetBool("Seen", true);
    survival.CurrencyBalances = {{"Coins", 7}};
    SurvivalLevelConfig& level = survival.LevelConfigs.emplace_back();
    level.Id = "Survival_01";
    level.State = LevelState::Completed;
    level.Result.Score = 120;
    survival.IngameGoodConfigs = {{"MoneyBooster", 4}};
    return progress;
}

ProgressSerializer::ReadResult ReadJson(const nlohmann::json& document)
{
    return ProgressSerializer::Read(document.dump());
}

} // namespace

TEST(ProgressSerializer, ARichProgressSurvivesTheRoundTrip)
{
    const auto original = RichProgress();
    const std::string text = ProgressSerializer::Write(*original);

    const auto read = ProgressSerializer::Read(text);

    // These two stop the test on failure, because the progress is dereferenced right after.
    ASSERT_EQ(read.Error, "");
    ASSERT_NE(read.Progress, nullptr);
    const PlayerProgress& copy = *read.Progress;
    EXPECT_EQ(copy.Id, original->Id);
    EXPECT_EQ(copy.BoolPrefs, original->BoolPrefs);
    EXPECT_EQ(copy.IntPrefs, original->IntPrefs);
    EXPECT_EQ(copy.StringPrefs, original->StringPrefs);
    // The loop below walks the original's campaigns, so a surplus campaign in the copy would go
    // unnoticed without this count.
    ASSERT_EQ(copy.CampaignProgresses.size(), 2u);
    for (const auto& [campaignId, side] : original->CampaignProgresses) {
        const SideProgress& copied = copy.CampaignProgresses.at(campaignId);
        ExpectEqual(*copied.normalCampaignModeProgress, *side.normalCampaignModeProgress);
        ExpectEqual(*copied.hardcoreCampaignModeProgress, *side.hardcoreCampaignModeProgress);
    }
    const SurvivalProgress& survival = *copy.SurvivalModeProgress;
    EXPECT_TRUE(survival.IsInitialized);
    EXPECT_EQ(survival.Id, "Survival");
    EXPECT_EQ(survival.BoolPrefs, original->SurvivalModeProgress->BoolPrefs);
    EXPECT_EQ(survival.CurrencyBalances, original->SurvivalModeProgress->CurrencyBalances);
    EXPECT_EQ(survival.LevelConfigs, original->SurvivalModeProgress->LevelConfigs);
    EXPECT_EQ(survival.IngameGoodConfigs, original->SurvivalModeProgress->IngameGoodConfigs);
    // Writing the copy again must give identical text, which also catches differences in written
    // members that the comparisons above do not name.
    EXPECT_EQ(ProgressSerializer::Write(copy), text);
}

TEST(ProgressSerializer, WritesTheDocumentedShapeOnOneLine)
{
    const std::string text = ProgressSerializer::Write(*RichProgress());
    // The notes contain a line break, so this holds only if it is written as an escape.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto document = nlohmann::json::parse(text);

    const auto& record = document["CampaignProgresses"]["Alliance"]["hardcoreCampaignModeProgress"];
    // The hardcore record was filled with seed 2, which is where the balance of 5,000,000,002
    // below comes from.
    EXPECT_EQ(record["Id"], "HardcoreCampaignAlliance");
    // Enumerations are written as numbers: 2 is Hard here, while an upgrade state of 2 is Opened
    // and a level state of 3 is Completed.
    EXPECT_EQ(record["_currentDifficulty"], 2);
    EXPECT_EQ(record["CurrencyBalances"][0], (nlohmann::json {{"Id", "Coins"}, {"Balance", 5'000'000'002LL}}));
    EXPECT_EQ(record["ItemConfigs"][0]["Upgrades"][0], (nlohmann::json {{"Id", "GUNTOWER_UP_DAMAGE"}, {"State", 2}}));
    EXPECT_EQ(record["LevelConfigs"][0]["State"], 3);
    // Modes and difficulties are keys written by name, and difficulties without a score are left
    // out and not written as zero.
    EXPECT_EQ(record["LevelConfigs"][0]["Results"]["Normal"]["_scores"],
              (nlohmann::json {{"Easy", 3}, {"Hardcore", 1}}));
    EXPECT_EQ(record["LevelConfigs"][0]["Results"]["Iron"]["_scores"]["Normal"], 2);
    // Campaign records leave these members out, whereas the survival record below does carry
    // HasLevelToOpen.
    EXPECT_FALSE(record.contains("HasLevelToOpen"));
    EXPECT_FALSE(record.contains("IsCampaignCompleted"));
    const auto& survival = document["SurvivalModeProgress"];
    EXPECT_EQ(survival["LevelConfigs"][0], (nlohmann::json {{"Id", "Survival_01"}, {"State", 3}, {"Result", {{"Score", 120}}}}));
    EXPECT_TRUE(survival["HasLevelToOpen"].is_boolean());
}

// The document mixes both spellings of enumerations: State appears as "Completed" and as 2, and
// results are keyed by "Normal" as well as by "1". SomethingNew is a member the reader does not
// know and has to skip without an error.
TEST(ProgressSerializer, ReadsAHandWrittenDocumentWithNamesAndGaps)
{
    const auto read = ProgressSerializer::Read(R"(
        {
          "Id": "Slot_1",
          "BoolPrefs": {"IsHardcoreUnlocked": true},
          "CampaignProgresses": {
            "Alliance": {
              "normalCampaignModeProgress": {
                "CampaignId": "Alliance",
                "ResearchPoints": 30,
                "_currentDifficulty": "Easy",
                "LevelConfigs": [
                  {"Id": "Level_01_Alliance", "State": "Completed",
                   "Results": {"Normal": {"_scores": {"Easy": 3}}, "1": {"_scores": {"2": 2}}}},
                  {"Id": "Level_02_Alliance", "State": 2, "Results": null}
                ],
                "ItemConfigs": [{"Id": "GunTower", "Upgrades": [{"Id": "GUN_UP_1", "State": "Opened"}]}],
                "SomethingNew": [1, 2, 3]
              }
            }
          },
          "SurvivalModeProgress": {"HasLevelToOpen": true, "LevelConfigs": [{"Id": "S1", "State": 1}]}
        })");

    ASSERT_EQ(read.Error, "");
    const PlayerProgress& progress = *read.Progress;
    EXPECT_TRUE(progress.GetBool("IsHardcoreUnlocked", false));
    const SideProgress& side = progress.CampaignProgresses.at("Alliance");
    CampaignProgress& normal = *side.normalCampaignModeProgress;
    EXPECT_EQ(normal.ResearchPoints, 30);
    EXPECT_EQ(normal.GetCurrentDifficultyLevel(), DifficultyLevel::Easy);
    // Members the file leaves out keep the values of a fresh record.
    EXPECT_EQ(normal.Id, "NormalCampaignAlliance");
    // The document has no hardcore record at all, yet the side still holds one with its proper Id.
    EXPECT_EQ(side.hardcoreCampaignModeProgress->Id, "HardcoreCampaignAlliance");
    ASSERT_EQ(normal.LevelConfigs.size(), 2u);
    EXPECT_EQ(normal.LevelConfigs[0].State, LevelState::Completed);
    EXPECT_EQ(normal.LevelConfigs[0].GetLevelResultForDifficulty(LevelMode::Normal, DifficultyLevel::Easy), 3);
    // Comes from the numeric keys: mode "1" is Heroic and difficulty "2" is Hard, with a score of
    // 2.
    EXPECT_EQ(normal.LevelConfigs[0].GetLevelResultForDifficulty(LevelMode::Heroic, DifficultyLevel::Hard), 2);
    EXPECT_EQ(normal.LevelConfigs[1].State, LevelState::Opened);
    // A null Results reads as an empty one and is not an error.
    EXPECT_TRUE(normal.LevelConfigs[1].Results.empty());
    EXPECT_EQ(normal.ItemConfigs[0].Upgrades[0].State, UpgradeState::Opened);
    EXPECT_EQ(progress.SurvivalModeProgress->Id, "Survival");
    EXPECT_EQ(progress.SurvivalModeProgress->LevelConfigs[0].State, LevelState::Closed);
}

TEST(ProgressSerializer, RejectsValuesOfTheWrongKindWithTheirLocation)
{
    const nlohmann::json level {{"Id", "L1"}, {"State", 2}};
    // Wraps one level record in an otherwise valid document, so that the record is the sole cause
    // of a refusal. Its nesting has to match levelPath below, where the final 0 is the record's
    // index.
    const auto withLevel = [](const nlohmann::json& record) {
        return nlohmann::json {
            {"Id", "Slot_1"},
            {"CampaignProgresses", {{"Alliance", {{"normalCampaignModeProgress", {{"LevelConfigs", {record}}}}}}}},
        };
    };
    const std::string levelPath = "/CampaignProgresses/Alliance/normalCampaignModeProgress/LevelConfigs/0";
    struct Case {
        nlohmann::json Document;
        std::string Location;
    };
    nlohmann::json unknownState = level;
    unknownState["State"] = 9;
    nlohmann::json unknownName = level;
    unknownName["State"] = "Finished";
    // A State may be a number or a name, but a fraction must be refused and not rounded to a
    // neighbouring state.
    nlohmann::json fractional = level;
    fractional["State"] = 1.5;
    nlohmann::json unknownMode = level;
    unknownMode["Results"] = {{"Nightmare", {{"_scores", nlohmann::json::object()}}}};
    // A score written as text is refused even though it looks like a number; names are accepted
    // for enumerations, not digits in quotes for integers.
    nlohmann::json textScore = level;
    textScore["Results"] = {{"Normal", {{"_scores", {{"Easy", "3"}}}}}};
    // The later cases leave the level records: 3,000,000,000 exceeds the 32-bit maximum of
    // 2,147,483,647, the number 1 does not pass for a bool, an array cannot stand for an object,
    // and 1e30 is far beyond a 64-bit balance.
    const std::vector<Case> cases {
        {withLevel(unknownState), levelPath + "/State"},
        {withLevel(unknownName), levelPath + "/State"},
        {withLevel(fractional), levelPath + "/State"},
        {withLevel(unknownMode), levelPath + "/Results/Nightmare"},
        {withLevel(textScore), levelPath + "/Results/Normal/_scores/Easy"},
        {{{"Id", "Slot_1"}, {"IntPrefs", {{"Big", 3'000'000'000LL}}}}, "/IntPrefs/Big"},
        {{{"Id", "Slot_1"}, {"BoolPrefs", {{"Flag", 1}}}}, "/BoolPrefs/Flag"},
        {{{"Id", "Slot_1"}, {"CampaignProgresses", nlohmann::json::array()}}, "/CampaignProgresses"},
        {{{"Id", "Slot_1"}, {"SurvivalModeProgress", {{"CurrencyBalances", {{{"Id", "Coins"}, {"Balance", 1e30}}}}}}},
         "/SurvivalModeProgress/CurrencyBalances/0/Balance"},
    };
    for (const Case& bad : cases) {
        const auto read = ReadJson(bad.Document);
        EXPECT_EQ(read.Progress, nullptr) << bad.Document;
        // The wording after the location is left free, but the colon is part of the match, so an
        // error reported at a deeper path does not pass.
        EXPECT_TRUE(read.Error.starts_with(bad.Location + ": ")) << read.Error;
    }
}

// A million nested arrays would exhaust the stack of a reader that recursed without a limit, so
// the refusal has to come while descending.
TEST(ProgressSerializer, RefusesADocumentNestedBeyondReasonWithWhereItGoesTooDeep)
{
    const auto read = ProgressSerializer::Read(R"({"Id": "Slot_1", "IntPrefs": {"Deep": )" + std::string(1000000, '[') +
                                               std::string(1000000, ']') + "}}");
    EXPECT_EQ(read.Progress, nullptr);
    std::string pointer = "/IntPrefs/Deep";
    // The root object is level 1, IntPrefs level 2 and the array at Deep level 3. The loop runs 62
    // times, for 2 to 63, and each "/0" goes one array deeper, so the pointer names level 65, the
    // first one past the limit.
    for (int level = 2; level < 64; ++level) {
        pointer += "/0";
    }
    EXPECT_EQ(read.Error, "nesting deeper than 64 levels at " + pointer);
}
