/*
 * Builds the two scenes a level consists of and registers them with the scene manager. The
 * constructor fills the template library from the content, and Register hands over two callbacks
 * that run when a scene is built. The gameplay callback collects pointers to its parts in a
 * GameplayReferences, lets the presentation add its own, and creates the controller from the
 * result. Templates and money tags belong to the builder and are shared by the scenes it builds.
 */
#include "game/level/GameplaySceneBuilder.h"

#include "content/ContentDatabase.h"
#include "content/scenes/LevelScene.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilitiesManager.h"
#include "game/abilities/AbilityTemplates.h"
#include "game/abilities/AirstrikeAbilityController.h"
#include "game/abilities/BoostersManager.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/input/CameraStartPosition.h"
#include "game/input/GameplayCamera.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/shell/FXManager.h"
#include "game/shell/MoneyTagController.h"
#include "game/towers/TowerTemplates.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/IGameplayPresentation.h"
#include "game/waves/LevelSceneBuilder.h"

#include <set>

namespace gridhold {
namespace {

// Explosions and sparks show above the units they burst from.
constexpr const char* EffectsLayer = "Effects";

constexpr const char* MoneyTagPrefixKey = "GAMEPLAY_MONEY_TAG";
constexpr const char* BonusMoneyTagPrefixKey = "GAMEPLAY_BONUS_MONEY_TAG";
// The two money tag pool names are used twice: the tag templates carry them, and BuildEffects
// names the pools with them. Both uses must keep the same name.
constexpr const char* MoneyTagPoolName = "MoneyTags";
constexpr const char* BonusMoneyTagPoolName = "BonusMoneyTags";
constexpr const char* EffectObjectsPoolName = "Explosions";

// Every effect the level's enemies, projectiles and map objects fire, in a stable order.
std::set<std::string> EffectNames(const ContentDatabase& content, const LevelScene& levelScene)
{
    // The air strike fires its effect by name; every other name comes from the content.
    std::set<std::string> names {AirstrikeAbilityController::ExplosionEffect};
    // Several configs may name the same effect. The set keeps one entry, so two enemies and a
    // projectile that share a name lead to a single particle system.
    for (const auto& enemy : content.Enemies().All()) {
        names.insert(enemy->Controller().ExplosionEffectName);
    }
    for (const auto& unit : content.Units().All()) {
        for (const ProjectileConfig& projectile : unit->Projectiles()) {
            names.insert(projectile.ExplosionEffectName);
        }
    }
    for (const MapObjectData& mapObject : levelScene.MapObjects) {
        names.insert(mapObject.TakeDamageEffectName);
        names.insert(mapObject.ExplosionEffectName);
    }
    names.erase("");
    return names;
}

// The lambda copies the two pointers, not their text, so the strings must outlive the template.
// The string constants above do, as literals last for the whole program.
engine::Template MoneyTagTemplate(const char* name, const char* prefixKey, const char* poolName)
{
    return engine::Template(name, [prefixKey, poolName](engine::SceneObject& root) {
        auto& text = root.AddComponent<engine::TextLabel>();
        text.SetSize(0.4f);
        root.AddComponent<MoneyTagController>(text, prefixKey, poolName);
    });
}

} // namespace

// The content, level scene and presentation are kept as references and must outlive the builder.
// Templates are registered here once, before a scene can be built, so building a scene only reads
// the library.
GameplaySceneBuilder::GameplaySceneBuilder(const ContentDatabase& content, const LevelScene& levelScene,
                                           IGameplayPresentation& presentation, Services services)
    : _content(content), _levelScene(levelScene), _presentation(presentation), _services(services),
      _moneyTag(MoneyTagTemplate("MoneyTag", MoneyTagPrefixKey, MoneyTagPoolName)),
      _bonusMoneyTag(MoneyTagTemplate("BonusMoneyTag", BonusMoneyTagPrefixKey, BonusMoneyTagPoolName))
{
    EnemyTemplates::Register(_templates, content.Enemies());
    AbilityTemplates::Register(_templates, content.Abilities());
    AbilityTemplates::Register(_templates, content.Boosters());
    for (const auto& unit : content.Units().All()) {
        TowerTemplates::Register(_templates, *unit);
    }
}

void GameplaySceneBuilder::Register(engine::SceneManager& scenes) const
{
    // Both callbacks capture this and run later, when the scene manager builds the scene, so the
    // builder must stay at the same address; its copy operations are deleted.
    scenes.RegisterBuilder(_levelScene.Name, [this](engine::Scene& scene) { BuildLevelScene(scene); });
    scenes.RegisterBuilder(SceneName, [this](engine::Scene& scene) { BuildGameplayScene(scene); });
}

void GameplaySceneBuilder::BuildLevelScene(engine::Scene& scene) const
{
    const engine::Scene::ConstructionScope construction(scene);
    LevelSceneBuilder::Build(scene, _levelScene);
    // The camera itself is created in the shared scene. This one only gets a marker object at the
    // level's start position.
    engine::SceneObject& cameraStart = scene.CreateObject("CameraStart");
    cameraStart.GetNode().SetPosition(engine::Vector3(_levelScene.Camera.StartPosition));
    cameraStart.AddComponent<CameraStartPosition>();
}

void GameplaySceneBuilder::BuildGameplayScene(engine::Scene& scene) const
{
    // The controller's creation hooks must see every piece it was handed.
    const engine::Scene::ConstructionScope construction(scene);
    // Collects the parts as they are made. The controller takes this struct by value, so a pointer
    // set after its creation would not reach it.
    GameplayReferences references;
    references.SceneLoader = &_services.SceneLoader;
    references.Ads = &_services.Ads;
    references.Analytics = &_services.Analytics;

    engine::SceneObject& level = scene.CreateObject("Gameplay");
    // Setting Units here means the controller's own search for a registry finds nothing to do.
    references.Units = &level.AddComponent<UnitsManager>();
    references.Pool = &level.AddComponent<UnitsPool>(_templates);
    references.Abilities = &scene.CreateObject("Abilities").AddComponent<AbilitiesManager>();
    references.Boosters = &scene.CreateObject("Boosters").AddComponent<BoostersManager>();
    references.Camera = &scene.CreateObject("Camera").AddComponent<GameplayCamera>(_levelScene.Camera.MinSize,
                                                                                   _levelScene.Camera.MaxSize);
    references.Effects = &BuildEffects(scene);
    // The controls, HUD and menus are not set above, so this call has to supply them: the
    // controller's constructor dereferences Controls at once.
    _presentation.Build(scene, references);
    // Added last, when the references are complete, and on the same object as the units registry
    // and the pool.
    level.AddComponent<Gameplay>(references);
}

FXManager& GameplaySceneBuilder::BuildEffects(engine::Scene& scene) const
{
    engine::SceneObject& effects = scene.CreateObject("Effects");
    FXManagerConfig config;
    // Each effect gets its own child object, and the config pairs the name with its system. The
    // pointers stay valid only as long as those children do.
    for (const std::string& name : EffectNames(_content, _levelScene)) {
        auto& system = effects.CreateChild(name).AddComponent<engine::ParticleSystem>();
        system.SetEffect(name);
        system.SetSortingLayer(EffectsLayer);
        config.ParticleSystems.push_back({name, &system});
    }
    // The config holds the addresses of the builder's own templates, which is one reason why the
    // builder has to outlive the scene.
    config.MoneyTag = &_moneyTag;
    config.MoneyTagPool = &effects.AddComponent<engine::ObjectPool>(MoneyTagPoolName, false);
    config.BonusMoneyTag = &_bonusMoneyTag;
    config.BonusMoneyTagPool = &effects.AddComponent<engine::ObjectPool>(BonusMoneyTagPoolName, false);
    config.ExplosionsPool = &effects.AddComponent<engine::ObjectPool>(EffectObjectsPoolName, false);
    // The pools are added to this object before the manager, because it receives the finished
    // config in its constructor.
    return effects.AddComponent<FXManager>(std::move(config));
}

} // namespace gridhold
