/*
 * Folds the state of a running game into one 64-bit value: clock, random generator, waiting
 * routines, tween count and booster stock, then the loaded scenes as trees of objects and
 * components. One StateHash is passed by reference through the helpers, each adding its values in
 * a fixed order. Values are comparable only between builds that add the same things in the same
 * order. Pointers go in as names, positions or null flags, never as addresses.
 */
#include "game/sim/FullStateHash.h"

#include "content/enemies/Enemy.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/AbilitiesManager.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/AbilityTimer.h"
#include "game/abilities/BoosterBaseController.h"
#include "game/abilities/BoostersManager.h"
#include "game/abilities/TeleportAbilityController.h"
#include "game/app/AppServices.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/enemies/HelicopterEnemyController.h"
#include "game/level/Gameplay.h"
#include "game/map/MapObject.h"
#include "game/progress/CampaignProgress.h"
#include "game/sim/StateHash.h"
#include "game/towers/BulletBaseController.h"
#include "game/towers/FreezeTowerController.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/RadarTowerController.h"
#include "game/towers/TowerBaseController.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"
#include "game/world/LevelWorld.h"

#include <vector>

namespace gridhold {
namespace {

void AddVector(StateHash& hash, engine::Vector3 value)
{
    hash.Add(value.x);
    hash.Add(value.y);
    hash.Add(value.z);
}

// A target is told by where it stands: its identity is a pointer, which must stay out.
void AddTarget(StateHash& hash, const ITarget* target)
{
    // The flag goes in first, so that having no target and having one at the origin feed different
    // values.
    hash.Add(target != nullptr);
    if (target != nullptr) {
        AddVector(hash, target->GetNode().GetPosition());
    }
}

// The timer is added beside the value, so two equal effects with different times on them are told
// apart.
void AddModifier(StateHash& hash, const TemporaryTowerModifier& modifier)
{
    hash.Add(modifier.IsActive());
    hash.Add(modifier.ModifierValue());
    hash.Add(modifier.TimerValue());
}

void AddEnemy(StateHash& hash, const EnemyBaseController& enemy)
{
    // An enemy without a unit adds an empty name instead of skipping the call, so each enemy
    // starts with the same series of values.
    hash.Add(enemy.Unit() != nullptr ? std::string_view(enemy.Unit()->Id()) : std::string_view());
    hash.Add(enemy.IsTargetAlive());
    hash.Add(enemy.IsTargetTeleporting());
    hash.Add(enemy.CurrentHealth());
    hash.Add(enemy.CurrentShield());
    hash.Add(enemy.Speed());
    hash.Add(enemy.SpeedRatio());
    hash.Add(enemy.RealSpeed());
    hash.Add(enemy.DistanceToBase());
    hash.Add(enemy.IncomeDisabled());
    hash.Add(static_cast<std::int64_t>(enemy.ActiveFreezeEffectCount()));
    AddModifier(hash, enemy.TemporaryDamageEffects());
    AddModifier(hash, enemy.TemporaryFreezeEffects());
    // Comes on top of the shared enemy values above, so a helicopter adds both sets.
    if (const auto* helicopter = dynamic_cast<const HelicopterEnemyController*>(&enemy)) {
        hash.Add(static_cast<int>(helicopter->State()));
        hash.Add(helicopter->DropedEnemies());
        hash.Add(helicopter->DropTimer());
    }
}

void AddTower(StateHash& hash, const TowerBaseController& tower)
{
    hash.Add(tower.CurrentLevel());
    hash.Add(tower.CurrentHealth());
    hash.Add(tower.RangeModifier());
    hash.Add(tower.EffectorRadius());
    hash.Add(tower.Range());
    // At most one branch runs, and a tower of another kind adds just the shared values above.
    if (const auto* gun = dynamic_cast<const GunTowerController*>(&tower)) {
        AddTarget(hash, gun->Target());
        hash.Add(gun->IsAiming());
        hash.Add(gun->ShotPeriod());
        // The cast gives the size one fixed width on every platform. Only the number of enemies
        // goes in, not which ones they are.
        hash.Add(static_cast<std::int64_t>(gun->Enemies().size()));
    } else if (const auto* freeze = dynamic_cast<const FreezeTowerController*>(&tower)) {
        hash.Add(static_cast<std::int64_t>(freeze->Enemies().size()));
    } else if (const auto* radar = dynamic_cast<const RadarTowerController*>(&tower)) {
        hash.Add(static_cast<std::int64_t>(radar->BoostedTowers().size()));
    }
}

void AddWaves(StateHash& hash, const Scenario& scenario)
{
    hash.Add(scenario.CurrentWaveIndex());
    hash.Add(scenario.CurrentLayerIndex());
    hash.Add(scenario.SinceLastWaveTime());
    // Waves and groups go in whether they have started or not, so the number of values depends on
    // the scenario's make-up and not on its progress.
    for (const EnemyWave* wave : scenario.Waves()) {
        hash.Add(wave->IsStarted());
        hash.Add(wave->IsFinished());
        hash.Add(wave->WaveTime());
        for (const auto& group : wave->Groups()) {
            hash.Add(group->IsStarted());
            hash.Add(group->IsFinished());
            hash.Add(group->IsActive());
            hash.Add(group->GroupTime());
            hash.Add(group->LaunchedEnemies());
            hash.Add(group->CompletedEnemies());
            hash.Add(group->TotalEnemiesCount());
        }
    }
}

void AddAbilities(StateHash& hash, const AbilitiesManager& abilities)
{
    // Tells whether an ability is selected, not which one; the timers below carry the cooldown
    // values.
    hash.Add(abilities.SelectedAbility() != nullptr);
    hash.Add(static_cast<std::int64_t>(abilities.ActiveAbilities().size()));
    for (const auto& timer : abilities.Timers()) {
        hash.Add(timer->IsFinished());
        hash.Add(timer->CurrentValue());
        hash.Add(timer->Timeout());
    }
}

// The rules' own state of one component, after the generic enabled flag.
void AddComponent(StateHash& hash, const engine::Component& component)
{
    hash.Add(component.IsEnabled());
    // The first match ends the chain, so a component adds the state of one kind only. A type not
    // listed adds just its enabled flag: new rule state needs a branch here, or a difference in it
    // goes unnoticed.
    if (const auto* enemy = dynamic_cast<const EnemyBaseController*>(&component)) {
        AddEnemy(hash, *enemy);
    } else if (const auto* tower = dynamic_cast<const TowerBaseController*>(&component)) {
        AddTower(hash, *tower);
    } else if (const auto* bullet = dynamic_cast<const BulletBaseController*>(&component)) {
        hash.Add(bullet->Damage());
        hash.Add(bullet->IsHoming());
        hash.Add(bullet->BulletRadius());
        AddTarget(hash, bullet->Target());
    } else if (const auto* mapObject = dynamic_cast<const MapObject*>(&component)) {
        hash.Add(mapObject->IsAlive());
        hash.Add(mapObject->CurrentHealth());
    } else if (const auto* ability = dynamic_cast<const AbilityBaseController*>(&component)) {
        hash.Add(ability->IsActive());
        // Tested inside the ability branch, because a teleport controller has already matched
        // there and a later branch of the chain would not be reached.
        if (const auto* teleport = dynamic_cast<const TeleportAbilityController*>(ability)) {
            hash.Add(teleport->Timer());
        }
    } else if (const auto* booster = dynamic_cast<const BoosterBaseController*>(&component)) {
        hash.Add(booster->IsActive());
    } else if (const auto* gameplay = dynamic_cast<const Gameplay*>(&component)) {
        hash.Add(static_cast<int>(gameplay->GetState()));
        hash.Add(gameplay->Lifes());
        hash.Add(gameplay->Money());
        hash.Add(gameplay->GameSpeed());
    } else if (const auto* scenario = dynamic_cast<const Scenario*>(&component)) {
        AddWaves(hash, *scenario);
    } else if (const auto* abilities = dynamic_cast<const AbilitiesManager*>(&component)) {
        AddAbilities(hash, *abilities);
    } else if (const auto* boosters = dynamic_cast<const BoostersManager*>(&component)) {
        hash.Add(boosters->SelectedBooster() != nullptr);
        hash.Add(static_cast<std::int64_t>(boosters->ActiveBoosters().size()));
    }
}

// Laid out for the screen, not by the rules.
bool IsPresentation(const engine::SceneObject& object)
{
    return object.GetComponent<engine::RectTransform>() != nullptr || object.GetComponent<engine::Camera>() != nullptr;
}

// Goes depth first: the object's own values, its components, then its children. A presentation
// object returns before adding anything, so its whole subtree stays out.
void AddObject(StateHash& hash, const engine::SceneObject& object)
{
    if (IsPresentation(object)) {
        return;
    }
    hash.Add(object.GetName());
    hash.Add(object.IsActiveSelf());
    hash.Add(object.IsDestroyed());
    const engine::Node& node = object.GetNode();
    AddVector(hash, node.GetLocalPosition());
    hash.Add(node.GetLocalRotation());
    AddVector(hash, node.GetLocalScale());
    hash.Add(static_cast<std::int64_t>(object.GetComponents().size()));
    for (const auto& component : object.GetComponents()) {
        AddComponent(hash, *component);
    }
    // The count marks where a child list ends. Roots A with child B, then C, and a single root A
    // with children B and C both give the names A, B, C, but the child counts are 1, 0, 0 and 2,
    // 0, 0.
    hash.Add(object.GetChildCount());
    for (int child = 0; child < object.GetChildCount(); ++child) {
        AddObject(hash, object.GetChild(child));
    }
}

void AddClock(StateHash& hash, const engine::Time& time)
{
    // The accumulator and the scale go in beside the times, so clocks that show the same time but
    // would run on differently are told apart.
    hash.Add(static_cast<std::int64_t>(time.FixedStepCount()));
    hash.Add(time.FixedTime());
    hash.Add(time.GameTime());
    hash.Add(time.FixedAccumulator());
    hash.Add(time.TimeScale());
}

// Routines wait on game time (cooldowns, spawn delays), frames or conditions; their deadlines are
// when the rules act next. Owners are told by name, as an address would differ between runs.
void AddRoutines(StateHash& hash, const engine::RoutineScheduler& routines)
{
    for (const auto& entry : routines.Entries()) {
        // Ended routines can still be in the list; skipping them keeps the hash independent of
        // when the scheduler drops them.
        if (entry->Finished || entry->Cancelled) {
            continue;
        }
        hash.Add(entry->Owner != nullptr ? std::string_view(entry->Owner->GetName()) : std::string_view());
        hash.Add(static_cast<int>(entry->Wait));
        // Other kinds of wait add only the owner's name and the kind. Two routines of one owner
        // due at 4 s and 6 s of game time differ through this value.
        if (entry->Wait == engine::RoutineWaitKind::GameSeconds) {
            hash.Add(entry->Deadline);
        }
    }
}

// The boosters left in stock: using one in the level spends it from the campaign's record.
void AddBoosterStock(StateHash& hash, const engine::Engine& engine)
{
    // Without a level world or a campaign record only a false flag is added, so an engine with no
    // level can be hashed too.
    const LevelWorld* world = LevelWorld::Of(engine);
    const CampaignProgress* record = world != nullptr ? world->App().GetCampaignProgress(world->Context()) : nullptr;
    hash.Add(record != nullptr);
    if (record != nullptr) {
        for (const IngameGoodConfig& good : record->IngameGoodConfigs) {
            hash.Add(good.Id);
            hash.Add(good.Count);
        }
    }
}

} // namespace

std::uint64_t FullStateHash::Of(engine::Engine& engine)
{
    StateHash hash;
    AddClock(hash, engine.GetTime());
    // The generator's state decides the random numbers still to come, so runs that look alike but
    // have drawn differently are told apart. The cast keeps all 64 bits.
    for (const std::uint64_t word : engine.GetRandom().State()) {
        hash.Add(static_cast<std::int64_t>(word));
    }
    AddRoutines(hash, engine.GetRoutines());
    // Only the number of tweens counts, not their targets or how far they have got.
    hash.Add(engine.GetTweens().ActiveCount());
    AddBoosterStock(hash, engine);
    std::vector<engine::Scene*> scenes;
    engine.GetScenes().GetLoadedScenes(scenes);
    for (const engine::Scene* scene : scenes) {
        // The name goes in ahead of the roots, and also for a scene that has none.
        hash.Add(scene->GetName());
        for (int root = 0; root < scene->GetRootCount(); ++root) {
            AddObject(hash, scene->GetRoot(root));
        }
    }
    return hash.Value();
}

} // namespace gridhold
