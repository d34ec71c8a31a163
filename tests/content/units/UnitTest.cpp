/*
 * Checks how a unit loaded from JSON exposes its upgrade tree, edits its upgrades and derives its
 * localization keys. Each test builds the same gun unit in memory through the real loader, so no
 * content files are needed, and then queries it or changes it with the authoring methods.
 */
#include "content/ContentDatabase.h"
#include "content/json/ReferenceResolver.h"
#include "content/units/GunTowerUnit.h"
#include "content/units/UnitLoader.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gridhold {
namespace {

// Loading problems become non-fatal failures, so the calling test goes on and dereferences
// whatever came back. The content database is static and so outlives the returned units.
std::unique_ptr<Unit> MakeUnit(const std::string& id, nlohmann::json document)
{
    static ContentDatabase content;
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keys;
    ReferenceResolver references;
    auto unit = UnitLoader::Load(document, id, {"units/" + id + ".json", problems, keys}, content, references);
    for (const ContentProblem& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }
    return unit;
}

// The prices drive the totals checked below: the upgrades cost 20 + 5, the levels 15 + 30, and
// gun_1 states none. The extra braces around lists are needed because nlohmann reads a braced list
// of pairs that start with a string as an object.
nlohmann::json GunWithTree(bool showLevelsInTree)
{
    return {{"Kind", "Gun"},
            {"Template", "TowerGun"},
            {"Levels", {{{"Id", "gun_1"}}, {{"Id", "gun_2"}, {"Price", 15}}, {{"Id", "gun_3"}, {"Price", 30}}}},
            {"CommonUpgrades",
             {{{"Id", "GUN_UP_damage"}, {"Price", 20}},
              {{"Id", "GUN_UP_third"}, {"Price", 5}, {"CommonUpgrade", false}, {"Level_3", true}}}},
            {"Tree", {{"Width", 2}, {"Height", 3}, {"ShowLevelsInTree", showLevelsInTree}}}};
}

TEST(UnitTest, TreeElementsAreTheCommonUpgradesThenTheLevelsWhenShown)
{
    const auto shown = MakeUnit("gun", GunWithTree(true));
    std::vector<std::string> ids;
    for (const IUpgradeTreeElement* element : shown->GetTreeElements()) {
        ids.push_back(element->GetId());
    }
    EXPECT_EQ(ids, (std::vector<std::string> {"GUN_UP_damage", "GUN_UP_third", "gun_1", "gun_2", "gun_3"}));
    // 20 + 5 for the upgrades plus 0 + 15 + 30 for the levels make 70. With the levels hidden,
    // only the 25 of the upgrades remain, although the unit still has its three levels.
    EXPECT_EQ(shown->GetUpgradesTotalPrice(), 70);

    const auto hidden = MakeUnit("gun", GunWithTree(false));
    EXPECT_EQ(hidden->GetTreeElements().size(), 2u);
    EXPECT_EQ(hidden->GetUpgradesTotalPrice(), 25);
    EXPECT_EQ(hidden->GetLevels().size(), 3u);
}

TEST(UnitTest, UpgradeMaskOfALevelUpgrade)
{
    const auto unit = MakeUnit("gun", GunWithTree(true));
    const auto& upgrades = dynamic_cast<const GunTowerUnit&>(*unit).CommonUpgrades().Items();
    // Level_3 sets index 2, since the mask counts from zero.
    EXPECT_EQ(upgrades[1].GetLevelUpgradeMask(), (std::array<bool, 4> {false, false, true, false}));
}

TEST(UnitTest, AuthoringUpgradesUseThePrefixAndKeepTheNameCase)
{
    auto unit = MakeUnit("gun", GunWithTree(true));
    EXPECT_EQ(unit->UpgradePrefix(), "GUN_UP_");
    unit->AddUpgrade("range");
    // This is a reference to the unit's own list, so the later checks see removals without
    // fetching it again.
    const auto& upgrades = dynamic_cast<const GunTowerUnit&>(*unit).CommonUpgrades().Items();
    ASSERT_EQ(upgrades.size(), 3u);
    EXPECT_EQ(upgrades.back().GetId(), "GUN_UP_range");
    EXPECT_TRUE(upgrades.back().CommonUpgrade());

    unit->ResolveTree();
    // The tree has one item for each cell of the 2 x 3 grid, whatever the number of elements. The
    // added upgrade is not put into a cell by itself.
    EXPECT_EQ(unit->GetTree().Items().size(), 6u);
    EXPECT_FALSE(unit->IsUpgradePlaced("GUN_UP_range"));

    const IUpgradeTreeElement* level = unit->GetLevels().front();
    unit->RemoveUpgrade(level);
    EXPECT_EQ(upgrades.size(), 3u) << "a level is no upgrade to remove";
    // The argument points into the list being changed, so it must not be used after the call.
    // front() is read afresh and gives the next upgrade.
    unit->RemoveUpgrade(&upgrades.front());
    EXPECT_EQ(upgrades.front().GetId(), "GUN_UP_third");
}

TEST(UnitTest, LevelKeysComeFromTheIdAsItIs)
{
    auto unit = MakeUnit("gun", GunWithTree(true));
    // GetLevels() hands out pointers to const, while generating keys changes the level. The cast
    // is legal because the unit itself is not const.
    auto& level = const_cast<UnitLevel&>(*unit->GetLevels()[1]);
    level.GenerateLocalizationIds();
    EXPECT_EQ(level.NameLocalizationKey(), "UNIT_NAME_gun_2");
    EXPECT_EQ(level.DescLocalizationKey(), "UNIT_DESC_gun_2");
    EXPECT_EQ(level.EncyclopediaNameLocalizationKey(), "UNIT_NAME_gun_2");
    EXPECT_EQ(level.EncyclopediaDescLocalizationKey(), "UNIT_DESC_ENC_gun_2");
}

TEST(UnitTest, UnitAndUpgradeKeysAreTakenOnlyWhenTranslated)
{
    engine::Localization localization;
    // Only one of the two keys is translated for the unit and for the upgrade, so both show a hit
    // and a miss. The keys are looked up in upper case: "gun" becomes UNIT_NAME_GUN, unlike level
    // keys, which keep the case of the id.
    localization.AddLanguage("en", {{"UNIT_NAME_GUN", "Gun"}, {"UPG_DESC_GUN_UP_DAMAGE", "More damage"}});
    auto unit = MakeUnit("gun", GunWithTree(true));

    engine::LogCapture log;
    unit->GenerateLocalizationIds(localization);
    EXPECT_EQ(unit->NameLocalizationKey(), "UNIT_NAME_GUN");
    EXPECT_EQ(unit->DescLocalizationKey(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No translation term found for description was found!"));

    auto& upgrade = const_cast<GunTowerUpgrade&>(dynamic_cast<const GunTowerUnit&>(*unit).CommonUpgrades().Items().front());
    // Drops the unit's warnings so that the next check can only be met by the upgrade.
    log.Clear();
    upgrade.GenerateLocalizationIds(localization);
    EXPECT_EQ(upgrade.NameLocalizationKey(), "");
    EXPECT_EQ(upgrade.DescLocalizationKey(), "UPG_DESC_GUN_UP_DAMAGE");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No translation term found for name was found!"));
}

} // namespace
} // namespace gridhold
