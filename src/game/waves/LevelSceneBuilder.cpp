/*
 * Turns level data into a playable scene. The map is built first, because groups refer to its
 * paths and start operations to its objectives. The waves of all four difficulties are then built
 * and moved into a Scenario component, which picks one set when it is initialised.
 */
#include "game/waves/LevelSceneBuilder.h"

#include "content/scenes/LevelScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/map/ObjectsToDestroyObjective.h"
#include "game/waves/EnemyGroup.h"
#include "game/waves/EnemyWave.h"
#include "game/waves/Scenario.h"
#include "game/waves/ShowEnemiesPreviews.h"
#include "game/waves/WavesSet.h"

namespace gridhold {
namespace {

// Returns a function for the wave to run when it starts. The scenario arrives as an argument
// because it does not exist yet while the waves are being built.
std::function<void(Scenario&)> BindSceneOperation(WaveStartOperation operation, const MapSceneParts& map)
{
    switch (operation) {
    case WaveStartOperation::ShowObjectiveTips:
        // Captures its own copy of the objective list, so the function does not depend on the map
        // reference after building. The objectives themselves must still exist when the wave
        // starts.
        return [objectives = map.Objectives](Scenario&) {
            for (LevelObjective* objective : objectives) {
                if (auto* destroy = dynamic_cast<ObjectsToDestroyObjective*>(objective)) {
                    destroy->ShowTips();
                }
            }
        };
    case WaveStartOperation::CompleteWithDelay:
    case WaveStartOperation::CompleteWithoutDelay:
        return [withDelay = operation == WaveStartOperation::CompleteWithDelay](Scenario& scenario) {
            scenario.OnCompleteWithDelaySet.Raise(withDelay);
        };
    }
    return {};
}

WavesSet::Waves BuildWaves(const std::vector<EnemyWaveData>& waves, const MapSceneParts& map)
{
    WavesSet::Waves built;
    for (const EnemyWaveData& data : waves) {
        auto& wave = *built.emplace_back(std::make_unique<EnemyWave>(
            EnemyWave::Settings {data.DeltaTimeSinceLastWave, data.HasBriefing, data.BriefingDelay, data.BriefingLocalizationKey}));
        for (const WaveStartOperation operation : data.OnStartCustomEvents) {
            wave.OnStartCustomEvents.push_back(BindSceneOperation(operation, map));
        }
        for (const EnemyGroupData& group : data.Groups) {
            // An empty drop path name becomes null, which EnemyDropUnit answers with a logged
            // error instead of a spawn.
            wave.AddNewGroup(std::make_unique<EnemyGroup>(EnemyGroup::Settings {
                group.Enemy, map.FindPath(group.Path), group.StartTime, group.Delta, group.Count, group.CustomSpeed,
                group.DropPath.empty() ? nullptr : map.FindPath(group.DropPath)}));
        }
    }
    return built;
}

} // namespace

LevelSceneParts LevelSceneBuilder::Build(engine::Scene& scene, const LevelScene& level)
{
    // Named, so that it lasts until Build returns and spans both the map and the scenario.
    const engine::Scene::ConstructionScope construction(scene);
    LevelSceneParts parts;
    parts.Map = MapSceneBuilder::Build(scene, level);

    WavesSet waves;
    waves.OverrideEasy = level.Waves.OverrideEasy;
    waves.WavesEasy = BuildWaves(level.Waves.WavesEasy, parts.Map);
    waves.OverrideNormal = level.Waves.OverrideNormal;
    waves.WavesNormal = BuildWaves(level.Waves.WavesNormal, parts.Map);
    waves.WavesHard = BuildWaves(level.Waves.WavesHard, parts.Map);
    waves.OverrideHardcore = level.Waves.OverrideHardcore;
    waves.WavesHardcore = BuildWaves(level.Waves.WavesHardcore, parts.Map);

    engine::SceneObject& object = scene.CreateObject("Scenario");
    parts.LevelScenario = &object.AddComponent<Scenario>(std::move(waves));
    // Sits on the same object as the scenario, because Scenario::Init looks for it there.
    object.AddComponent<ShowEnemiesPreviews>();
    return parts;
}

} // namespace gridhold
