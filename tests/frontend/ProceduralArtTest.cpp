#include "frontend/Canvas.h"
#include "frontend/ProceduralArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace gridhold::frontend {
namespace {

// Every sprite the shipped content names, from the sprite fields of its JSON files, and every
// picture of it the menus show.
std::set<std::string> SpritesNamedByContent()
{
    // Enemy portraits (the new-enemy card), tower levels and upgrades (the research tree and the
    // placement cloud), boosters' and abilities' buttons, the shop and the new-tower card.
    const std::regex single(
        R"re("(?:Sprite|ShadowSprite|DestroyedSprite|ShopIcon|IngameIcon|IngameForegroundIcon|IngameBackgroundIcon|PreviewImage)"\s*:\s*"([^"]+)"|"Icon"\s*:\s*"((?:enemy|tower|upgrade)_[^"]+)")re");
    const std::regex list(R"re("Rotors"\s*:\s*\[([^\]]*)\])re");
    const std::regex quoted(R"re("([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GRIDHOLD_DATA_SOURCE_DIR)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), single); match != std::sregex_iterator(); ++match) {
            names.insert((*match)[(*match)[1].matched ? 1 : 2]);
        }
        for (auto match = std::sregex_iterator(text.begin(), text.end(), list); match != std::sregex_iterator(); ++match) {
            const std::string items = (*match)[1];
            for (auto item = std::sregex_iterator(items.begin(), items.end(), quoted); item != std::sregex_iterator(); ++item) {
                names.insert((*item)[1]);
            }
        }
    }
    return names;
}

TEST(ProceduralArt, EverySpriteTheContentNamesHasADrawing)
{
    const std::set<std::string> names = SpritesNamedByContent();
    // With no names found the loop below would check nothing and still pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(ProceduralArt::Find(name).has_value()) << name;
    }
}

TEST(ProceduralArt, EveryListedDrawingPaintsSomething)
{
    for (const std::string& name : ProceduralArt::Names()) {
        const std::optional<SpriteDrawing> drawing = ProceduralArt::Find(name);
        ASSERT_TRUE(drawing.has_value()) << name;
        Canvas canvas(drawing->Size, 32.0f);
        drawing->Paint(canvas);
        bool painted = false;
        // A pixel takes four entries with alpha last, so the scan reads entries 3, 7, 11 and so
        // on, and stops at the first that is not fully clear.
        for (std::size_t i = 3; i < canvas.Pixels().size() && !painted; i += 4) {
            painted = canvas.Pixels()[i] > 0;
        }
        EXPECT_TRUE(painted) << name;
    }
}

TEST(ProceduralArt, NamesFollowingThePatternsFindTheirFamily)
{
    EXPECT_TRUE(ProceduralArt::Find("tower_laser_3_turret").has_value());
    EXPECT_TRUE(ProceduralArt::Find("tower_tesla_base").has_value());
    EXPECT_TRUE(ProceduralArt::Find("tower_gun_4").has_value());
    EXPECT_TRUE(ProceduralArt::Find("enemy_armored_car_dead").has_value());
    EXPECT_TRUE(ProceduralArt::Find("enemy_boat_wreck").has_value());
    EXPECT_TRUE(ProceduralArt::Find("enemy_helicopter_rotor").has_value());
    EXPECT_FALSE(ProceduralArt::Find("enemy_tank_wings").has_value());
    EXPECT_FALSE(ProceduralArt::Find("tower_gun_x_cannon").has_value());
    EXPECT_TRUE(ProceduralArt::Find("upgrade_rocket_range").has_value());
    EXPECT_TRUE(ProceduralArt::Find("preview_laser").has_value());
    EXPECT_FALSE(ProceduralArt::Find("upgrade_gun_luck").has_value());
    EXPECT_FALSE(ProceduralArt::Find("no_such_sprite").has_value());
}

TEST(ProceduralArt, TemplateIdsFindTheDrawingsOfTheirWords)
{
    // A capital starts a new word, but a run of capitals stays together: "EMPBomb" becomes
    // "emp_bomb", not "e_m_p_bomb".
    EXPECT_EQ(ProceduralArt::Normalize("EnemyArmoredCar_wreck"), "enemy_armored_car_wreck");
    EXPECT_EQ(ProceduralArt::Normalize("AbilityEMPBomb"), "ability_emp_bomb");
    EXPECT_EQ(ProceduralArt::Normalize("BoosterEmp_flash"), "booster_emp_flash");
    EXPECT_TRUE(ProceduralArt::Find("EnemyTank").has_value());
    EXPECT_TRUE(ProceduralArt::Find("EnemyTrooper_dead_2").has_value());
    EXPECT_TRUE(ProceduralArt::Find("EnemyHelicopter_shadow").has_value());
}

TEST(Canvas, EdgesAreSmoothAndTheInsideSolid)
{
    // The canvas is 20 pixels wide with the origin in the middle. The radius of 0.52 units is 5.2
    // pixels, so the rim passes through pixel 15, which spans 5 to 6 pixels from the centre.
    Canvas canvas({2.0f, 2.0f}, 10.0f);
    canvas.FillCircle({0.0f, 0.0f}, 0.52f, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(canvas.PixelAt(10, 10).a, 1.0f);
    EXPECT_EQ(canvas.PixelAt(0, 0).a, 0.0f);
    // A pixel the rim crosses is partly covered.
    const float rim = canvas.PixelAt(15, 10).a;
    EXPECT_GT(rim, 0.0f);
    EXPECT_LT(rim, 1.0f);
}

TEST(Canvas, OneDrawingScalesWithTheResolution)
{
    for (const float density : {8.0f, 64.0f}) {
        Canvas canvas({1.0f, 1.0f}, density);
        // The rectangle fills the middle half of the width at either density: columns 2 to 5 of 8,
        // or 16 to 47 of 64. The middle column is therefore inside and column 0 outside.
        canvas.FillRect({-0.25f, -0.5f}, {0.25f, 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f});
        const int middle = canvas.Height() / 2;
        EXPECT_EQ(canvas.PixelAt(canvas.Width() / 2, middle).a, 1.0f);
        EXPECT_EQ(canvas.PixelAt(0, middle).a, 0.0f);
    }
}

} // namespace
} // namespace gridhold::frontend
