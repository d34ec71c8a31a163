/*
 * Turns a side's content into the templates and start sizes that the units pool preloads. Towers,
 * abilities and boosters get fixed sizes, bullets the amounts their units configure, and enemies a
 * count asked from the scenario.
 */
#include "game/level/UnitsPoolPlan.h"

#include "content/abilities/Ability.h"
#include "content/abilities/Booster.h"
#include "content/enemies/Enemy.h"
#include "content/enemies/EnemySet.h"
#include "content/levels/Side.h"
#include "content/units/Unit.h"
#include "game/world/IEnemyWaveCounts.h"

#include <algorithm>

namespace gridhold {
namespace {

// A side builds up to this many towers of one kind without creating objects during play.
constexpr int TowerPreload = 16;
constexpr int AbilityPreload = 1;
constexpr int BoosterPreload = 3;

} // namespace

UnitsPoolPlan UnitsPoolPlan::ForSide(const Side& side, const IEnemyWaveCounts& scenario)
{
    UnitsPoolPlan plan;
    for (const Unit* unit : side.DefenseUnits()) {
        plan.Towers.push_back({unit->Template(), TowerPreload});
        for (const TemplateSpawnConfig& config : unit->GetInternalTemplateSpawnConfigs()) {
            // Bullets are merged by template, since the pool accepts a template once. Units asking
            // for 10 and 15 of the same bullet give one entry of 25, placed where the first was
            // met.
            auto total = std::find_if(plan.Bullets.begin(), plan.Bullets.end(),
                                      [&config](const Entry& entry) { return entry.Template == config.Template; });
            if (total == plan.Bullets.end()) {
                plan.Bullets.push_back({config.Template, config.PreloadAmount});
            } else {
                total->Preload += config.PreloadAmount;
            }
        }
    }
    for (const Ability* ability : side.SpecialUnits()) {
        plan.Abilities.push_back({ability->Template(), AbilityPreload});
    }
    for (const Booster* booster : side.Boosters()) {
        plan.Boosters.push_back({booster->Template(), BoosterPreload});
    }
    for (const EnemySet* enemySet : side.EnemySets()) {
        for (const Enemy* enemy : enemySet->Enemies()) {
            // The count comes from the scenario, so the same side can give different plans.
            plan.Enemies.push_back({enemy->Template(), scenario.EnemyWaveMaxAlive(*enemy)});
        }
    }
    return plan;
}

} // namespace gridhold
