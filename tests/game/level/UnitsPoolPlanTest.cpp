/*
 * Checks how a preload plan is worked out from a side's content, and that the pool component turns
 * such a plan into filled pools. The first test rebuilds the expected lists from the side itself
 * and compares them with the plan, order included, so changes to unit content rarely touch it. The
 * second goes through the pool's Init with a campaign and counts the instances made. Both tests
 * load the same edited laser record and a scenario whose enemy figures depend on position.
 */
#include "../progress/TestContent.h"

#include "content/abilities/Ability.h"
#include "content/abilities/Booster.h"
#include "content/enemies/Enemy.h"
#include "content/enemies/EnemySet.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/Side.h"
#include "content/units/Unit.h"
#include "engine/pool/ObjectPool.h"
#include "game/level/UnitDoubles.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/IEnemyWaveCounts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace gridhold {
// Readable failures.
void PrintTo(const UnitsPoolPlan::Entry& entry, std::ostream* out)
{
    *out << entry.Template << " x" << entry.Preload;
}
} // namespace gridhold

using namespace gridhold;
using Entries = std::vector<UnitsPoolPlan::Entry>;

namespace {

// Twice the enemy's position in its set plus eight, so every enemy gets its own figure.
class CountingScenario final : public IEnemyWaveCounts {
public:
    // Keeps only the address, so the side, and the content that owns it, must outlive the
    // scenario.
    explicit CountingScenario(const Side& side) : _side(&side) {}
    int EnemyWaveMaxAlive(const Enemy& enemy) const override
    {
        // Only the first enemy set is searched, so the side needs at least one set.
        const auto& enemies = _side->EnemySets().front()->Enemies();
        return 8 + 2 * static_cast<int>(std::find(enemies.begin(), enemies.end(), &enemy) - enemies.begin());
    }

private:
    const Side* _side;
};

// The laser also fires a bullet of its own and the gun's bullet.
std::vector<test::TestContent::Edit> SharedBulletEdits()
{
    return {{"units/laser.json", [](nlohmann::json& unit) {
                 // Replaces the laser's whole list, so 2 and 5 are its only shares and reappear as
                 // literals in the expectations below.
                 unit["InternalTemplateSpawnConfigs"] = {{{"Template", "LaserSpark"}, {"PreloadAmount", 2}},
                                                         {{"Template", "GunBullet"}, {"PreloadAmount", 5}}};
             }}};
}

} // namespace

TEST(UnitsPoolPlan, ASidePreloadsItsTowersBulletsAbilitiesBoostersAndEnemies)
{
    const test::TestContent content {SharedBulletEdits()};
    const Side& side = *content.Campaign("Alliance").TargetSide();
    const CountingScenario scenario(side);
    const UnitsPoolPlan plan = UnitsPoolPlan::ForSide(side, scenario);

    Entries towers;
    for (const Unit* unit : side.DefenseUnits()) {
        // Each tower gets the same preload of 16, in the order of the side's defense units.
        towers.push_back({unit->Template(), 16});
    }
    EXPECT_EQ(plan.Towers, towers);
    // The gun's bullets first, the laser's share added to the gun bullet, then the laser's own.
    ASSERT_EQ(side.DefenseUnits()[1]->Id(), "laser");
    Entries bullets;
    for (const TemplateSpawnConfig& config : side.DefenseUnits().front()->GetInternalTemplateSpawnConfigs()) {
        // A template used by two units keeps its first place in the plan and the amounts add up,
        // so the laser's 5 lands here and makes no second entry.
        bullets.push_back({config.Template, config.PreloadAmount + (config.Template == "GunBullet" ? 5 : 0)});
    }
    bullets.push_back({"LaserSpark", 2});
    // The later units fire projectiles of their own.
    for (std::size_t unit = 2; unit < side.DefenseUnits().size(); ++unit) {
        for (const TemplateSpawnConfig& config : side.DefenseUnits()[unit]->GetInternalTemplateSpawnConfigs()) {
            bullets.push_back({config.Template, config.PreloadAmount});
        }
    }
    EXPECT_EQ(plan.Bullets, bullets);
    ASSERT_EQ(plan.Abilities.size(), side.SpecialUnits().size());
    EXPECT_EQ(plan.Abilities.front(), (UnitsPoolPlan::Entry {side.SpecialUnits().front()->Template(), 1}));
    ASSERT_EQ(plan.Boosters.size(), side.Boosters().size());
    EXPECT_EQ(plan.Boosters.back(), (UnitsPoolPlan::Entry {side.Boosters().back()->Template(), 3}));
    const auto& enemies = side.EnemySets().front()->Enemies();
    ASSERT_EQ(plan.Enemies.size(), enemies.size());
    // The second enemy has index 1, so the scenario gives 8 + 2 * 1 = 10. The first would give 8,
    // which shows that each enemy is asked for by itself.
    EXPECT_EQ(plan.Enemies[1], (UnitsPoolPlan::Entry {enemies[1]->Template(), 10}));
}

TEST(UnitsPoolPlan, InitBuildsThePoolsForTheSideOfTheCurrentCampaign)
{
    const test::TestContent content {SharedBulletEdits()};
    const CampaignInfo& campaign = content.Campaign("Alliance");
    const CountingScenario scenario(*campaign.TargetSide());
    test::LevelFixture level(&content.Content(), &campaign);
    level.templates.Add("GunBullet", [](engine::SceneObject& root) { root.AddComponent<test::TestBullet>(); });
    const std::string tower = campaign.TargetSide()->DefenseUnits().front()->Template();
    // Only this one tower template is registered here, so the tower count below is one entry's 16
    // and not 16 for each defense unit.
    level.templates.Add(tower, [](engine::SceneObject& root) { root.AddComponent<test::TestTower>(); });

    level.pool->Init(*level.units, scenario);

    const auto& gunConfigs = content.GetUnit("gun").GetInternalTemplateSpawnConfigs();
    const auto gunBullet = std::find_if(gunConfigs.begin(), gunConfigs.end(),
                                        [](const TemplateSpawnConfig& config) { return config.Template == "GunBullet"; });
    ASSERT_NE(gunBullet, gunConfigs.end());
    // The laser's 5 plus whatever the gun's record asks for, the same sum as in the plan.
    const int gunBullets = 5 + gunBullet->PreloadAmount;
    EXPECT_EQ(engine::ObjectPool::Find(level.engine, "Bullets")->GetInstanceCount(), gunBullets);
    EXPECT_EQ(engine::ObjectPool::Find(level.engine, "Towers")->GetInstanceCount(), 16);
    EXPECT_NE(level.pool->SpawnTower(tower, {}), nullptr);
}
