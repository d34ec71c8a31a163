/*
 * Each row of a table breaks a content folder in one way, and the load must then be refused with a
 * problem that names the file, the JSON pointer and what was expected there. The broken folder
 * goes through the loader first and through the validate command second, and both must give the
 * same text. Further tests cover a missing data folder, several problems found in one run, and the
 * order in which a modifier's problems are listed. The messages are compared as text, so rewording
 * one in the loader means changing its row here.
 */
#include "content/ContentFolder.h"
#include "content/ValidateCommand.h"

#include <gtest/gtest.h>

#include <functional>

namespace gridhold {
namespace {

// One way to break the content. Break gets a const folder and can still change it, because Write,
// Edit and Remove are callable through a const reference. Expected is searched for as a substring
// of the report, so a break may cause further problems without failing its row.
struct BrokenContent {
    const char* Name;
    std::function<void(const testing::ContentFolder&)> Break;
    const char* Expected; // the problem line, as "file: /pointer: message"
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// BrokenContent. Without it a case would be printed as the raw bytes of the struct instead of its
// name.
void PrintTo(const BrokenContent& content, std::ostream* stream)
{
    *stream << content.Name;
}

class ContentValidationTest : public ::testing::TestWithParam<BrokenContent> {};

// A refused load hands out no partial content: Content is null and Problems holds the reasons.
TEST_P(ContentValidationTest, RefusesTheContentAndNamesFileAndLocation)
{
    testing::ContentFolder folder;
    GetParam().Break(folder);
    const ContentLoadResult result = folder.Load();
    EXPECT_EQ(result.Content, nullptr);
    // The problems are joined before the search because the expected one need not be the first,
    // and the problem may be reported for another file than the broken one: removing
    // units/tesla.json is reported in sides/Empire.json. The joined text is also what a failure
    // prints.
    std::string all;
    for (const ContentProblem& problem : result.Problems) {
        all += problem.ToString() + "\n";
    }
    EXPECT_NE(all.find(GetParam().Expected), std::string::npos) << all;

    // The command reads the same folder from its path, so this must run while folder is alive and
    // after Break has changed it.
    const ValidateCommandResult command = ValidateCommand::Run(folder.Path());
    EXPECT_EQ(command.ExitCode, 1);
    EXPECT_NE(command.Output.find(GetParam().Expected), std::string::npos);
}

// The concrete std::function parameter is what lets the table pass generic lambdas: converting one
// fixes its auto& to nlohmann::json&.
void EditJson(const testing::ContentFolder& folder, const char* file, std::function<void(nlohmann::json&)> edit)
{
    folder.Edit(file, std::move(edit));
}

// Indexes in the expected pointers count from 0. In DuplicateCampaignLevel the Empire campaign has
// three levels, so the appended id lands at /Levels/3 and repeats the one at /Levels/1.
// RepeatedField repeats both x and Icon; the problem names x, whose second use comes first in the
// text. UntranslatedKey edits a string table, but the problem belongs to the unit that uses the
// key. These rows depend on the shipped files, so a change to those may shift an index here.
const BrokenContent Cases[] = {
    {"BrokenChildLevel",
     [](const auto& f) { EditJson(f, "levels/Level_02_Alliance.json", [](auto& j) { j["ChildLevels"] = {"Level_99_Alliance"}; }); },
     "levels/Level_02_Alliance.json: /ChildLevels/0: expected the id of a campaign level (levels/), found \"Level_99_Alliance\""},
    {"WrongType",
     [](const auto& f) { EditJson(f, "levels/Level_01_Empire.json", [](auto& j) { j["LifesCount"] = "twenty"; }); },
     "levels/Level_01_Empire.json: /LifesCount: expected an integer of at least 0, found a string \"twenty\""},
    {"UnknownField",
     [](const auto& f) { EditJson(f, "units/laser.json", [](auto& j) { j["Levels"][1]["Rnage"] = 3; }); },
     "units/laser.json: /Levels/1/Rnage: expected a known field, found unknown field \"Rnage\""},
    {"TruncatedJson", [](const auto& f) { f.Write("boosters/booster_emp.json", "{\n  \"Price\": 20"); },
     "boosters/booster_emp.json: /: expected valid JSON, found a syntax error at line 2"},
    {"NumberBeyondRange", [](const auto& f) { f.Write("currencies/Dollar.json", "{\"Icon\": -1e400}"); },
     "currencies/Dollar.json: /: expected valid JSON, found number overflow parsing '-1e400'"},
    {"PointBeyondFloatRange",
     [](const auto& f) { EditJson(f, "units/gun.json", [](auto& j) { j["Levels"][0]["Barrels"][0]["Position"] = {0.1, 1e39}; }); },
     "units/gun.json: /Levels/0/Barrels/0/Position: expected coordinates that fit in a float, found the number 1e+39"},
    // Refused as it opens, before the parser reaches the missing end.
    {"DeeplyNested", [](const auto& f) { f.Write("units/gun.json", R"({"Levels": )" + std::string(100000, '[')); },
     "units/gun.json: /Levels/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
     "0/0/0/0/0/0/0/0/0/0/0/0/0: expected arrays and objects nested at most 64 levels deep, found deeper nesting"},
    {"RepeatedField",
     [](const auto& f) { f.Write("enemysets/EmpireForces.json", R"({"Enemies": ["car"], "Icon": "a", "Nested": [{}, {"x": 1, "x": 2}], "Icon": "b"})"); },
     "enemysets/EmpireForces.json: /Nested/1/x: expected each field once, found \"x\" again"},
    {"NotAnObject", [](const auto& f) { f.Write("enemies/car.json", "[1, 2]"); },
     "enemies/car.json: /: expected an object, found an array"},
    {"UnknownEnum",
     [](const auto& f) { EditJson(f, "enemies/tank.json", [](auto& j) { j["Controller"]["ArmorType"] = "Steel"; }); },
     "enemies/tank.json: /Controller/ArmorType: expected one of NoArmor, LightArmor, MediumArmor, HeavyArmor, found \"Steel\""},
    {"UnknownKind", [](const auto& f) { EditJson(f, "units/radar.json", [](auto& j) { j["Kind"] = "Sonar"; }); },
     "units/radar.json: /Kind: expected one of Gun, Laser, Tesla, Freeze, Radar, found a string \"Sonar\""},
    {"MissingUnitOfSide", [](const auto& f) { f.Remove("units/tesla.json"); },
     "sides/Empire.json: /DefenseUnits/2: expected the id of a unit (units/), found \"tesla\""},
    {"MissingRequiredReference",
     [](const auto& f) { EditJson(f, "boosters/booster_money.json", [](auto& j) { j.erase("Currency"); }); },
     "boosters/booster_money.json: /Currency: expected the id of a currency (currencies/), found nothing"},
    {"BoosterWithoutValues",
     [](const auto& f) { EditJson(f, "boosters/booster_bomb.json", [](auto& j) { j.erase("Controller"); }); },
     "boosters/booster_bomb.json: /Controller: expected an object, found nothing"},
    {"TreeItemOfNoElement",
     [](const auto& f) { EditJson(f, "abilities/teleport.json", [](auto& j) { j["Tree"]["Items"][0]["UpgradeId"] = "TELEPORT_UP_gone"; }); },
     "abilities/teleport.json: /Tree/Items/0/UpgradeId: expected the id of a research element of teleport, found \"TELEPORT_UP_gone\""},
    {"TreeItemOutsideTheGrid",
     [](const auto& f) { EditJson(f, "units/gun.json", [](auto& j) { j["Tree"]["Items"][0]["Position"] = {4, 1}; }); },
     "units/gun.json: /Tree/Items/0/Position: expected a cell inside the 3x4 grid, found (4, 1)"},
    {"DuplicateDamageSetting",
     [](const auto& f) {
         EditJson(f, "units/gun.json", [](auto& j) {
             // The copy of the first setting must land at index 1 to match the expected pointer,
             // so the fourth level of the gun has to start with exactly one category setting.
             auto& settings = j["Levels"][3]["DamageModifierSettings"]["CategoryDamageSettings"];
             settings.push_back(settings[0]);
         });
     },
     "units/gun.json: /Levels/3/DamageModifierSettings/CategoryDamageSettings/1: expected at most one entry per enemy category, found a second entry for Tank"},
    {"DuplicateCampaignLevel",
     [](const auto& f) { EditJson(f, "campaigns/Empire.json", [](auto& j) { j["Levels"].push_back("Level_02_Empire"); }); },
     "campaigns/Empire.json: /Levels/3: expected each id once, found \"Level_02_Empire\" again (first at /Levels/1)"},
    {"CarrierWithoutTroopers",
     [](const auto& f) { EditJson(f, "enemies/helicopter.json", [](auto& j) { j["Controller"].erase("EnemyToDrop"); }); },
     "enemies/helicopter.json: /Controller/EnemyToDrop: expected the id of an enemy (enemies/), found nothing"},
    {"HeroicLivesOutOfRange",
     [](const auto& f) { EditJson(f, "levels/Level_03_Alliance.json", [](auto& j) { j["HeroicLifesCount"] = 11; }); },
     "levels/Level_03_Alliance.json: /HeroicLifesCount: expected an integer from 1 to 10, found the number 11"},
    {"UntranslatedKey",
     [](const auto& f) { EditJson(f, "i18n/ru.json", [](auto& j) { j.erase("UNIT_NAME_GUN"); }); },
     "units/gun.json: /NameLocalizationKey: expected a key of i18n/ru.json, found \"UNIT_NAME_GUN\""},
    {"TablesDisagree", [](const auto& f) { EditJson(f, "i18n/en.json", [](auto& j) { j["EXTRA"] = "Extra"; }); },
     "i18n/ru.json: /EXTRA: expected the text of \"EXTRA\" (i18n/en.json has it), found nothing"},
    {"MissingSettings", [](const auto& f) { f.Remove("settings/LevelSettings.json"); },
     "settings/LevelSettings.json: /: expected the file, found nothing"},
    {"UnsafeLanguageCode",
     [](const auto& f) { EditJson(f, "i18n/languages.json", [](auto& j) { j["Languages"].push_back("../../etc"); }); },
     "i18n/languages.json: /Languages/2: expected a language code of lower-case letters, found \"../../etc\""},
    {"BootWithoutLevelSettings",
     [](const auto& f) { EditJson(f, "settings/Bootstrap.json", [](auto& j) { j["GameSettings"] = {"UnitSettings"}; }); },
     "settings/Bootstrap.json: /GameSettings: expected the list to contain LevelSettings, found it missing"},
};

// The name of a row becomes the last part of the test name, as in
// Cases/ContentValidationTest.RefusesTheContentAndNamesFileAndLocation/WrongType. GoogleTest
// therefore needs row names that are unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ContentValidationTest, ::testing::ValuesIn(Cases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// A missing folder is reported once, for the folder itself, and not once for each file that would
// be absent from it. The whole output is compared, which also fixes the singular "1 problem" in
// the summary line.
TEST(ContentValidation, AMissingDataFolderIsOneProblem)
{
    const ValidateCommandResult command = ValidateCommand::Run("/nonexistent/gridhold-data");
    EXPECT_EQ(command.ExitCode, 1);
    EXPECT_EQ(command.Output,
              "/nonexistent/gridhold-data: /: expected a data folder, found nothing\n"
              "/nonexistent/gridhold-data: 1 problem found; the content is refused\n");
}

// A problem in one field must not end the reading of its file, and a bad file must not end the
// run. The level contributes two problems, the unit file at least one, and the sides that refer to
// the unit the rest of the four or more.
TEST(ContentValidation, EveryProblemOfARunIsReported)
{
    testing::ContentFolder folder;
    EditJson(folder, "levels/Level_01_Alliance.json", [](auto& j) {
        j["StartFunds"] = -5;
        j["Colour"] = "red";
    });
    folder.Write("units/freeze.json", "");
    const ContentLoadResult result = folder.Load();
    EXPECT_EQ(result.Content, nullptr);
    int inLevel = 0;
    for (const ContentProblem& problem : result.Problems) {
        // The comparison adds 1 or 0. Counting by file keeps the exact check on the level
        // independent of how many problems the broken unit causes elsewhere.
        inLevel += problem.File == "levels/Level_01_Alliance.json";
    }
    EXPECT_EQ(inLevel, 2);
    EXPECT_GE(result.Problems.size(), 4u); // the freeze file, and the sides that name it
}

// Problems come in the order in which the reader visits the fields, not in the order of the JSON.
// nlohmann::json keeps object keys sorted, so AbsoluteValue is stored before ModifierType, yet
// ModifierType is reported first. Comparing the full list also proves that the edits cause no
// other problem.
TEST(ContentValidation, AModifiersProblemsFollowItsFieldOrder)
{
    testing::ContentFolder folder;
    EditJson(folder, "units/gun.json", [](auto& j) {
        // Each of the four values is refused, 2.5 included, although it is a number.
        j["CommonUpgrades"][0]["Health"] = {{"AbsoluteValue", 2.5}, {"RelativeValue", true}, {"Enabled", "yes"}, {"ModifierType", "Odd"}};
        // The outer braces make an array with one object in it, because a braced list becomes an
        // object when each entry is a pair starting with a string. That is why the pointers below
        // contain /TypeDamageSettings/0.
        j["Levels"][0]["DamageModifierSettings"]["TypeDamageSettings"] = {
            {{"EnemyType", "Air"}, {"DamageModifier", {{"AbsoluteValue", "a"}, {"RelativeValue", "r"}, {"ModifierType", "Bad"}}}}};
    });
    std::vector<std::string> pointers;
    for (const ContentProblem& problem : folder.Load().Problems) {
        pointers.push_back(problem.Pointer);
    }
    // The damage problems are expected before the health ones although the health edit is made
    // first: the levels are read before the common upgrades.
    const std::string damage = "/Levels/0/DamageModifierSettings/TypeDamageSettings/0/DamageModifier/";
    const std::string health = "/CommonUpgrades/0/Health/";
    EXPECT_EQ(pointers, (std::vector<std::string> {damage + "ModifierType", damage + "RelativeValue", damage + "AbsoluteValue",
                                                    health + "Enabled", health + "ModifierType", health + "RelativeValue",
                                                    health + "AbsoluteValue"}));
}

} // namespace
} // namespace gridhold
