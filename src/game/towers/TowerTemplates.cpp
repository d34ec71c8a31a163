/*
 * Turns a tower's unit data into object templates. Register picks a builder by the unit's concrete
 * type, stores it under the unit's template id and then does the same for each projectile. A tower
 * builder makes one child per level through AddLevel, hangs the firing parts on that child's
 * "Body", and adds the tower's controller to the root last, because it takes the finished list of
 * level controllers. The level index ties together the children, the unit's levels and the
 * prepared statistics, so all of them must keep the same order.
 */
#include "game/towers/TowerTemplates.h"

#include "content/units/FreezeTowerUnit.h"
#include "content/units/GunTowerUnit.h"
#include "content/units/LaserTowerUnit.h"
#include "content/units/RadarTowerUnit.h"
#include "content/units/TeslaTowerUnit.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/common/TemplateLibrary.h"
#include "game/towers/FreezeTowerController.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/LaserTowerController.h"
#include "game/towers/LineBasedLaser.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/PenetrativeGunController.h"
#include "game/towers/RadarTowerController.h"
#include "game/towers/RocketController.h"
#include "game/towers/RocketGunController.h"
#include "game/towers/SimpleBulletController.h"
#include "game/towers/SimpleDoubleGunController.h"
#include "game/towers/SimpleGunController.h"
#include "game/towers/SimpleLightning.h"
#include "game/towers/TeslaTowerController.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/world/IUnitsPool.h"
#include "game/world/LevelWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace gridhold {

namespace {

// Tower sprites and the range badge go on the first layer, bullets, trails, beams and arcs on the
// second, and particles on the third.
constexpr const char* TowersLayer = "Towers";
constexpr const char* ProjectilesLayer = "Projectiles";
constexpr const char* EffectsLayer = "Effects";
// Beams and arcs leave the turret a little ahead of its centre.
constexpr engine::Vector3 BeamOrigin {0.0f, 0.25f, 0.0f};

// Arcs pick the sheet made for their length.
const std::vector<LightningSergmentItem> LightningSegments {
    {1.5f, "lightning_short"}, {3.0f, "lightning_medium"}, {6.0f, "lightning_long"}};

// Leaves the sorting order alone. Callers that stack sprites on one layer raise it on the returned
// renderer, as the turret does to lie above its base.
engine::SpriteRenderer& AddSprite(engine::SceneObject& object, const std::string& sprite, const char* layer)
{
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayer(layer);
    return renderer;
}

// The particle systems of towers are made here, so they share the effects layer whatever object
// they sit on.
engine::ParticleSystem& AddParticles(engine::SceneObject& object, const char* effect)
{
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.SetEffect(effect);
    particles.SetSortingLayer(EffectsLayer);
    return particles;
}

// The badge hangs on the root and not on a level, so it stays in place when an upgrade swaps the
// level objects. It starts hidden, and the indicator component gets the names of both bonus
// sprites.
RangeEffectorIndicator& AddRangeIndicator(engine::SceneObject& root)
{
    engine::SceneObject& badge = root.CreateChild("RangeIndicator");
    badge.GetNode().SetLocalPosition({0.3f, -0.3f, 0.0f});
    engine::SpriteRenderer& sprite = AddSprite(badge, "range_bonus_1", TowersLayer);
    sprite.SetSortingOrder(1);
    sprite.SetVisible(false);
    return badge.AddComponent<RangeEffectorIndicator>(sprite, "range_bonus_1", "range_bonus_2");
}

// The level's object, shown only while it is the active level, with its base and its turning
// body drawn as "tower_<look>_<level>_base" and "_turret".
engine::SceneObject& AddLevel(engine::SceneObject& root, const UnitLevel& level, std::size_t index, std::string_view look)
{
    engine::SceneObject& levelObject = root.CreateChild(level.Id());
    // TowerKindController::InitOnCreate takes the first level as the current one without
    // activating it, so the template itself must start with that level shown and the others
    // hidden.
    levelObject.SetActive(index == 0);
    // Sprite names count levels from 1: index 0 with the look "gun" gives "tower_gun_1_base" and
    // "tower_gun_1_turret".
    const std::string sprite = fmt::format("tower_{}_{}_", look, index + 1);
    AddSprite(levelObject, sprite + "base", TowersLayer);
    // A separate child, so that turning the body leaves the base sprite on the level object still.
    // BodyOf finds it by this name.
    engine::SceneObject& body = levelObject.CreateChild("Body");
    AddSprite(body, sprite + "turret", TowersLayer).SetSortingOrder(1);
    return levelObject;
}

// A gun level looks like what its barrels fire.
std::string_view GunLook(const GunTowerLevel& level)
{
    if (level.Barrels().empty()) {
        return "gun";
    }
    // Only the first barrel counts: a level with a rocket barrel followed by simple ones is drawn
    // as a rocket level. Both simple kinds share the "gun" look, as does a level without barrels.
    switch (level.Barrels().front().Kind) {
    case GunBarrelKind::Rocket: return "rocket";
    case GunBarrelKind::Penetrative: return "penetrative";
    case GunBarrelKind::Simple:
    case GunBarrelKind::SimpleDouble: break;
    }
    return "gun";
}

// Only for objects made by AddLevel: the "Body" child must exist, as the result of the search is
// used without a check.
engine::Node& BodyOf(engine::SceneObject& levelObject)
{
    return levelObject.FindChild("Body")->GetNode();
}

// Each barrel is a child of the turning body, so its muzzle position follows the turret's heading.
// The component that fires sits on the muzzle object, and its type follows the barrel's kind.
GunController& AddBarrel(engine::SceneObject& body, const GunBarrelConfig& barrel, std::size_t index)
{
    engine::SceneObject& muzzle = body.CreateChild("Barrel_" + std::to_string(index));
    muzzle.GetNode().SetLocalPosition(engine::Vector3(barrel.Position));
    engine::ParticleSystem& sparkles = AddParticles(muzzle, "muzzle_sparkles");
    switch (barrel.Kind) {
    case GunBarrelKind::SimpleDouble: {
        std::vector<engine::ParticleSystem*> systems;
        for (std::size_t point = 0; point < barrel.SparklePositions.size(); ++point) {
            // These points are children of the body, not of the muzzle, so their positions are
            // measured from the body just like the barrel's own. The second point of the first
            // barrel is named "Barrel_0_Sparkles_1".
            engine::SceneObject& spark = body.CreateChild(muzzle.GetName() + "_Sparkles_" + std::to_string(point));
            spark.GetNode().SetLocalPosition(engine::Vector3(barrel.SparklePositions[point]));
            systems.push_back(&AddParticles(spark, "muzzle_sparkles"));
        }
        return muzzle.AddComponent<SimpleDoubleGunController>(barrel, &sparkles, std::move(systems));
    }
    case GunBarrelKind::Rocket: return muzzle.AddComponent<RocketGunController>(barrel, &sparkles);
    case GunBarrelKind::Penetrative: return muzzle.AddComponent<PenetrativeGunController>(barrel, &sparkles);
    case GunBarrelKind::Simple: break;
    }
    // Simple barrels leave the switch and end here; the other kinds have already returned.
    return muzzle.AddComponent<SimpleGunController>(barrel, &sparkles);
}

// Works from the inside out: the barrels of a level first, then the level controller that takes
// them, then the tower controller that takes all the levels.
void BuildGunTower(engine::SceneObject& root, const GunTowerUnit& unit)
{
    RangeEffectorIndicator& indicator = AddRangeIndicator(root);
    std::vector<GunTowerLevelController*> levels;
    for (std::size_t index = 0; index < unit.Levels().size(); ++index) {
        const GunTowerLevel& level = unit.Levels()[index];
        engine::SceneObject& levelObject = AddLevel(root, level, index, GunLook(level));
        engine::Node& body = BodyOf(levelObject);
        std::vector<GunController*> guns;
        for (std::size_t barrel = 0; barrel < level.Barrels().size(); ++barrel) {
            guns.push_back(&AddBarrel(body.GetSceneObject(), level.Barrels()[barrel], barrel));
        }
        // A level without a shot sound gets a null clip, and the audio device is not asked to load
        // an empty name.
        const engine::AudioClip* shotSound =
            level.ShotSound().empty() ? nullptr : root.GetEngine().GetAudio().LoadClip(level.ShotSound());
        levels.push_back(&levelObject.AddComponent<GunTowerLevelController>(body, std::move(guns), shotSound));
    }
    root.AddComponent<GunTowerController>(unit, std::move(levels), &indicator);
}

// A beam or arc object on the body: where it starts, its line and the sparkles at its end.
template <typename TLook, typename... TLookArgs>
TLook& AddLineLook(engine::SceneObject& body, const std::string& name, const char* sparklesEffect, TLookArgs&&... lookArgs)
{
    // The line starts at this child of the body, so its origin turns with the turret. The sparkles
    // get a child of their own, so they can be placed apart from the origin.
    engine::SceneObject& origin = body.CreateChild(name);
    origin.GetNode().SetLocalPosition(BeamOrigin);
    auto& line = origin.AddComponent<engine::LineRenderer>();
    line.SetSortingLayer(ProjectilesLayer);
    engine::SceneObject& end = origin.CreateChild("End");
    engine::ParticleSystem& sparkles = AddParticles(end, sparklesEffect);
    // The line and the sparkles come first for every look; further arguments are passed on as they
    // are, such as the segment list for lightning.
    return origin.AddComponent<TLook>(line, sparkles, std::forward<TLookArgs>(lookArgs)...);
}

// One beam per target a level may hold after research.
template <typename TUnit>
int BeamCount(const engine::SceneObject& root, const TUnit& unit, std::size_t index)
{
    // The prepared statistics come from the same CachedSpecs that TowerKindController reads, so
    // the number of beams agrees with the target count the tower plays with. Without a world or a
    // pool, the count in the unit's own level data is used.
    const LevelWorld* world = LevelWorld::Of(root.GetEngine());
    IUnitsPool* pool = world != nullptr ? world->Pool() : nullptr;
    const int targets = pool != nullptr ? pool->GetUnitSpecs().CachedSpecs(unit)[index].TargetsCount
                                        : unit.Levels()[index].TargetsCount();
    // A level always has something to fire with: a count of 0 still gives one beam, while a count
    // of 3 gives three.
    return std::max(1, targets);
}

// Differs from the gun tower in what hangs on the body: a set of beams sized by BeamCount instead
// of configured barrels.
void BuildLaserTower(engine::SceneObject& root, const LaserTowerUnit& unit)
{
    RangeEffectorIndicator& indicator = AddRangeIndicator(root);
    std::vector<LaserTowerLevelController*> levels;
    for (std::size_t index = 0; index < unit.Levels().size(); ++index) {
        engine::SceneObject& levelObject = AddLevel(root, unit.Levels()[index], index, "laser");
        engine::Node& body = BodyOf(levelObject);
        std::vector<LaserBeamController*> beams;
        for (int beam = 0; beam < BeamCount(root, unit, index); ++beam) {
            auto& laser = AddLineLook<LineBasedLaser>(body.GetSceneObject(), "Beam_" + std::to_string(beam), "laser_sparkles");
            // The beam's controller shares the object of its line look, so the node it receives is
            // the beam's origin.
            beams.push_back(&laser.GetSceneObject().AddComponent<LaserBeamController>(laser.GetNode(), laser));
        }
        levels.push_back(&levelObject.AddComponent<LaserTowerLevelController>(body, std::move(beams)));
    }
    root.AddComponent<LaserTowerController>(unit, std::move(levels), &indicator);
}

void BuildTeslaTower(engine::SceneObject& root, const TeslaTowerUnit& unit)
{
    RangeEffectorIndicator& indicator = AddRangeIndicator(root);
    std::vector<TeslaTowerLevelController*> levels;
    for (std::size_t index = 0; index < unit.Levels().size(); ++index) {
        engine::SceneObject& levelObject = AddLevel(root, unit.Levels()[index], index, "tesla");
        engine::Node& body = BodyOf(levelObject);
        std::vector<TeslaLightningController*> arcs;
        for (int arc = 0; arc < BeamCount(root, unit, index); ++arc) {
            auto& lightning = AddLineLook<SimpleLightning>(body.GetSceneObject(), "Arc_" + std::to_string(arc),
                                                           "tesla_sparkles", LightningSegments, true);
            arcs.push_back(&lightning.GetSceneObject().AddComponent<TeslaLightningController>(lightning.GetNode(), lightning));
        }
        // The crackle belongs to the level object and not to the body, so it does not turn with
        // the turret. It starts inactive and is handed to the level controller.
        engine::SceneObject& crackle = levelObject.CreateChild("LightningParticles");
        AddParticles(crackle, "tesla_crackle");
        crackle.SetActive(false);
        levels.push_back(&levelObject.AddComponent<TeslaTowerLevelController>(body, std::move(arcs), crackle));
    }
    root.AddComponent<TeslaTowerController>(unit, std::move(levels), &indicator);
}

// For kinds whose levels need nothing beyond the turning body. TLevelController must be
// constructible from that node alone, and TController from the unit and the levels, with no range
// badge.
template <typename TController, typename TLevelController, typename TUnit>
void BuildPlainTower(engine::SceneObject& root, const TUnit& unit, std::string_view look)
{
    std::vector<TLevelController*> levels;
    for (std::size_t index = 0; index < unit.Levels().size(); ++index) {
        engine::SceneObject& levelObject = AddLevel(root, unit.Levels()[index], index, look);
        levels.push_back(&levelObject.AddComponent<TLevelController>(BodyOf(levelObject)));
    }
    root.AddComponent<TController>(unit, std::move(levels));
}

// The sprite, the optional trail and the controller all sit on the root, so they move as one
// object.
template <typename TController>
void BuildProjectile(engine::SceneObject& root, const ProjectileConfig& projectile)
{
    AddSprite(root, projectile.Sprite, ProjectilesLayer);
    if (projectile.Trail) {
        root.AddComponent<engine::TrailRenderer>().SetSortingLayer(ProjectilesLayer);
    }
    root.AddComponent<TController>(projectile);
}

void RegisterProjectile(TemplateLibrary& library, const ProjectileConfig& projectile)
{
    // Projectiles may share a template id. The first one registered decides what the template
    // builds, and a later one with other settings under the same id is ignored.
    if (library.Find(projectile.Template) != nullptr) {
        return;
    }
    switch (projectile.Kind) {
    case ProjectileKind::Simple:
        // The configuration is captured by value, so the builder does not depend on the list that
        // Register loops over.
        library.Add(projectile.Template, [projectile](engine::SceneObject& root) { BuildProjectile<SimpleBulletController>(root, projectile); });
        return;
    case ProjectileKind::Rocket:
        library.Add(projectile.Template, [projectile](engine::SceneObject& root) { BuildProjectile<RocketController>(root, projectile); });
        return;
    case ProjectileKind::Penetrative:
        library.Add(projectile.Template,
                    [projectile](engine::SceneObject& root) { BuildProjectile<PenetrativeBulletController>(root, projectile); });
        return;
    }
}

// Chooses by the unit's concrete type. The builders capture a pointer to the unit, not a copy, so
// the unit must outlive every template made from it.
engine::Template::Builder TowerBuilder(const Unit& unit)
{
    if (const auto* gun = dynamic_cast<const GunTowerUnit*>(&unit)) {
        return [gun](engine::SceneObject& root) { BuildGunTower(root, *gun); };
    }
    if (const auto* laser = dynamic_cast<const LaserTowerUnit*>(&unit)) {
        return [laser](engine::SceneObject& root) { BuildLaserTower(root, *laser); };
    }
    if (const auto* tesla = dynamic_cast<const TeslaTowerUnit*>(&unit)) {
        return [tesla](engine::SceneObject& root) { BuildTeslaTower(root, *tesla); };
    }
    if (const auto* freeze = dynamic_cast<const FreezeTowerUnit*>(&unit)) {
        return [freeze](engine::SceneObject& root) {
            BuildPlainTower<FreezeTowerController, FreezeTowerLevelController>(root, *freeze, "freeze");
        };
    }
    if (const auto* radar = dynamic_cast<const RadarTowerUnit*>(&unit)) {
        return [radar](engine::SceneObject& root) {
            BuildPlainTower<RadarTowerController, RadarTowerLevelController>(root, *radar, "radar");
        };
    }
    // An empty builder tells Register that the unit is none of these tower kinds.
    return {};
}

} // namespace

void TowerTemplates::Register(TemplateLibrary& library, const Unit& unit)
{
    if (library.Find(unit.Template()) == nullptr) {
        // An empty builder converts to false, so a unit of another kind adds no template of its
        // own.
        if (engine::Template::Builder builder = TowerBuilder(unit)) {
            library.Add(unit.Template(), std::move(builder));
        }
    }
    // Runs even when the tower's template was already there or could not be built;
    // RegisterProjectile skips the ids that are taken.
    for (const ProjectileConfig& projectile : unit.Projectiles()) {
        RegisterProjectile(library, projectile);
    }
}

} // namespace gridhold
