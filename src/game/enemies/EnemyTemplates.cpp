/*
 * Builds the object tree of an enemy from its definition. Register stores one builder per
 * definition; when a builder runs, EnemyTreeBuilder makes the shared parts, then those of the
 * kind, and collects pointers to them in _parts and in the kind's own struct. The body state, the
 * drawing orders and the controller come last, because each works on what was created before it.
 */
#include "game/enemies/EnemyTemplates.h"

#include "content/enemies/Enemy.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/common/TemplateLibrary.h"
#include "game/enemies/AirplaneEnemyController.h"
#include "game/enemies/CarEnemyController.h"
#include "game/enemies/EnemyBodyStateController.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/enemies/EnemyShieldController.h"
#include "game/enemies/EnemySpritesOrderController.h"
#include "game/enemies/HelicopterEnemyController.h"
#include "game/enemies/SpriteSelector.h"
#include "game/enemies/SurfaceEnemyController.h"
#include "game/enemies/TankEnemyController.h"
#include "game/enemies/TrooperEnemyController.h"
#include "game/enemies/TrooperIndicator.h"

namespace gridhold {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;

// Not an enemy layer, so EnemySpritesOrderController::Prepare skips these sprites and their orders
// 0 and 1 stay as built.
constexpr const char* BarsLayer = "Markers";

// Drawing orders inside one enemy: shadow, wreck, body, shield.
constexpr int ShadowOrder = 0;
constexpr int WreckOrder = 1;
constexpr int BodyOrder = 2;
constexpr int ShieldOrder = 3;

SpriteRenderer& AddSprite(SceneObject& object, std::string sprite, const char* layer, int order)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayer(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::ParticleSystem& AddParticles(SceneObject& parent, const char* name, const char* effect)
{
    auto& system = parent.CreateChild(name).AddComponent<engine::ParticleSystem>();
    system.SetEffect(effect);
    return system;
}

// Effects start inactive and draw at order 4, one above the shield.
SceneObject& AddEffect(SceneObject& root, const char* name, const char* sprite, const char* layer)
{
    SceneObject& effect = root.CreateChild(name);
    AddSprite(effect, sprite, layer, ShieldOrder + 1);
    effect.SetActive(false);
    return effect;
}

// Both fills lie at order 1 over the back at 0, the shield's slightly below the health's. The bar
// moves the two fill nodes, so each is a child object of its own.
EnemyHealthBar& AddHealthBar(SceneObject& root)
{
    SceneObject& bar = root.CreateChild("HealthBar");
    bar.GetNode().SetLocalPosition({0.0f, 0.45f, 0.0f});
    AddSprite(bar, "enemy_bar_back", BarsLayer, 0);
    SceneObject& health = bar.CreateChild("Health");
    AddSprite(health, "enemy_bar_health", BarsLayer, 1);
    SceneObject& shield = bar.CreateChild("Shield");
    shield.GetNode().SetLocalPosition({0.0f, -0.06f, 0.0f});
    AddSprite(shield, "enemy_bar_shield", BarsLayer, 1);
    return bar.AddComponent<EnemyHealthBar>(health.GetNode(), shield.GetNode());
}

// The normal and the critical splash use the same sprite; the default Settings tell them apart by
// colour, white and red. Each sits on its own child object, apart from the shield sprite.
EnemyShieldController& AddShield(SceneObject& root, const char* layer)
{
    SceneObject& shield = root.CreateChild("Shield");
    SpriteRenderer& sprite = AddSprite(shield, "enemy_shield", layer, ShieldOrder);
    SpriteRenderer& splash = AddSprite(shield.CreateChild("Splash"), "enemy_shield_splash", layer, ShieldOrder);
    SpriteRenderer& critical = AddSprite(shield.CreateChild("CriticalSplash"), "enemy_shield_splash", layer, ShieldOrder);
    return shield.AddComponent<EnemyShieldController>(sprite, splash, critical, EnemyShieldController::Settings {});
}

// Builds the parts every kind shares and hands them to the kind's own construction.
class EnemyTreeBuilder {
public:
    // Only the Air type goes to the air layer; ground, water and underwater enemies share the
    // ground layer.
    EnemyTreeBuilder(SceneObject& root, const Enemy& enemy)
        : _root(root), _enemy(enemy), _config(enemy.Controller()),
          _layer(_config.Type() == EnemyType::Air ? EnemyTemplates::AirLayer : EnemyTemplates::GroundLayer)
    {
    }

    // Meant to run once per builder: it appends to the state lists, and AddController moves the
    // vehicle parts out.
    void Build()
    {
        SceneObject& body = _root.CreateChild("Body");
        _parts.Body = &body.GetNode();
        _parts.InnerBodyRenderer = &AddSprite(body, _enemy.Template(), _layer, BodyOrder);
        // A child of the body, so the wreck lies where the body was and turned the same way.
        SceneObject& wreck = body.CreateChild("Wreck");
        SpriteRenderer& wreckSprite = AddSprite(wreck, _enemy.Template() + "_wreck", _layer, WreckOrder);
        // The tree starts in the living state, which matches the _normal lists filled below.
        wreckSprite.SetEnabled(false);
        // The two states mirror each other: whatever one enables the other disables, so switching
        // either way leaves exactly one of body and wreck visible.
        _normal.RenderersToEnable.push_back(_parts.InnerBodyRenderer);
        _normal.RenderersToDisable.push_back(&wreckSprite);
        _dead.RenderersToDisable.push_back(_parts.InnerBodyRenderer);
        _dead.RenderersToEnable.push_back(&wreckSprite);

        _parts.HealthBar = &AddHealthBar(_root);
        if (_config.HasShield) {
            _parts.Shield = &AddShield(_root, _layer);
            _parts.LightningEffect = &AddEffect(_root, "Lightning", "enemy_shield_lightning", _layer);
        }
        // The object name matters: Prepare skips names containing "Teleport", so this effect keeps
        // its built order while the other sprites move with the enemy's band.
        _parts.TeleportEffect = &AddEffect(_root, "TeleportEffect", "teleport_effect", _layer);
        _parts.EmpEffect = &AddEffect(_root, "EmpEffect", "emp_effect", _layer);
        // Created before the kind's parts, because the trooper adds its walk clip to this
        // animator.
        _parts.Animator = &_root.AddComponent<engine::Animator>();
        _parts.Animator->SetClipLength(engine::Animator::StringToHash(EnemyBaseController::TeleportTrigger),
                                       EnemyTemplates::TeleportClipSeconds);

        // Must come before the body state is created, since vehicles still add their exhaust to
        // _normal and _dead here.
        BuildKindParts(body, wreckSprite);
        _parts.BodyState = &_root.AddComponent<EnemyBodyStateController>(_normal, _dead);
        auto& order = _root.AddComponent<EnemySpritesOrderController>();
        // Runs after the last enemy sprite is added, aircraft shadows included; a sprite added
        // later would be missing from the recorded orders and stay outside the band.
        order.Prepare(&wreckSprite);
        _parts.SpritesOrder = &order;
        // Last, because the controller receives _parts and needs the pointers set above.
        AddController();
    }

private:
    // The parts only some kinds have: marks and exhaust, legs, shadow, trooper indicator.
    void BuildKindParts(SceneObject& body, SpriteRenderer& wreck)
    {
        // Cars and tanks differ here only in the effect their trail leaves.
        switch (_config.Kind) {
        case EnemyKind::Car:
        case EnemyKind::Tank: {
            _vehicle.Trails.push_back(&AddParticles(body, "Trail", _config.Kind == EnemyKind::Tank ? "track_marks" : "tyre_marks"));
            engine::ParticleSystem& exhaust = AddParticles(body, "Exhaust", "exhaust_smoke");
            _vehicle.Exhausts.push_back(&exhaust);
            // The exhaust follows the body state, running while alive and stopping on death. The
            // trail is in neither list, so the body state does not switch it.
            _normal.ParticleSystemsToStart.push_back(&exhaust);
            _dead.ParticleSystemsToStop.push_back(&exhaust);
            break;
        }
        case EnemyKind::Trooper: {
            _legs.Left = &AddParticles(body, "LeftLeg", "footprint");
            _legs.Right = &AddParticles(body, "RightLeg", "footprint");
            engine::Animator& walk = *_parts.Animator;
            // The step events share the clip's time base: with a clip of 0.8 seconds the left foot
            // lands at 0 and the right at 0.4, and changing the clip length keeps them half a
            // cycle apart.
            walk.SetLoopClip(EnemyTemplates::TrooperWalkClipSeconds);
            walk.AddLoopClipEvent(0.0f, engine::Animator::StringToHash(TrooperEnemyController::LeftStepEvent));
            walk.AddLoopClipEvent(EnemyTemplates::TrooperWalkClipSeconds * 0.5f,
                                  engine::Animator::StringToHash(TrooperEnemyController::RightStepEvent));
            const std::string& sprite = _enemy.Template();
            // Works on the wreck's renderer, so a pick replaces the "_wreck" sprite set in Build
            // with one of three poses.
            _legs.DeadSelector = &wreck.GetSceneObject().AddComponent<SpriteSelector>(
                wreck, std::vector<std::string> {sprite + "_dead_1", sprite + "_dead_2", sprite + "_dead_3"});
            break;
        }
        case EnemyKind::Airplane: _carrier.Shadow = AddShadow(); break;
        case EnemyKind::Helicopter: {
            _carrier.Shadow = AddShadow();
            SceneObject& indicator = _root.CreateChild("TrooperIndicator");
            indicator.GetNode().SetLocalPosition({0.0f, 0.55f, 0.0f});
            AddSprite(indicator, "trooper_indicator_back", BarsLayer, 0);
            SceneObject& inner = indicator.CreateChild("Inner");
            AddSprite(inner, "trooper_indicator_fill", BarsLayer, 1);
            _carrier.Indicator = &indicator.AddComponent<TrooperIndicator>(inner.GetNode());
            break;
        }
        // These kinds need nothing beyond the shared parts.
        case EnemyKind::Earthworm:
        case EnemyKind::Boat:
        case EnemyKind::Submarine: break;
        }
    }

    // Follows the same kinds as BuildKindParts, so each controller gets the struct that was filled
    // for it. A new kind needs a case in both.
    void AddController()
    {
        switch (_config.Kind) {
        case EnemyKind::Car: Add<CarEnemyController>(std::move(_vehicle)); break;
        case EnemyKind::Tank: Add<TankEnemyController>(std::move(_vehicle)); break;
        case EnemyKind::Trooper: Add<TrooperEnemyController>(_legs); break;
        case EnemyKind::Earthworm: Add<EarthwormEnemyController>(); break;
        case EnemyKind::Boat: Add<BoatEnemyController>(); break;
        case EnemyKind::Submarine: Add<SubmarineEnemyController>(); break;
        case EnemyKind::Airplane: Add<AirplaneEnemyController>(_carrier.Shadow); break;
        case EnemyKind::Helicopter: Add<HelicopterEnemyController>(_carrier); break;
        }
    }

    // A child of the root rather than of the body, so turning the body does not swing the shadow's
    // offset around it.
    SceneObject* AddShadow()
    {
        SceneObject& shadow = _root.CreateChild("Shadow");
        shadow.GetNode().SetLocalPosition({0.3f, -0.3f, 0.0f});
        // On the ground layer, below everything that drives there.
        AddSprite(shadow, _enemy.Template() + "_shadow", EnemyTemplates::GroundLayer, ShadowOrder);
        return &shadow;
    }

    // Every controller takes the definition and the shared parts first; the kind's own parts
    // follow as extra arguments.
    template <typename TController, typename... TExtra>
    void Add(TExtra&&... extra)
    {
        _root.AddComponent<TController>(_enemy, _parts, std::forward<TExtra>(extra)...);
    }

    SceneObject& _root;
    const Enemy& _enemy;
    const EnemyControllerConfig& _config;
    // Declared after _config, because its initialiser reads _config and members are initialised in
    // declaration order.
    const char* _layer;
    EnemyBaseController::Parts _parts;
    EnemyBodyStateSettings _normal;
    EnemyBodyStateSettings _dead;
    // Of these three, only the one for the kind is filled: vehicle for cars and tanks, legs for
    // troopers, carrier for aircraft.
    CarEnemyController::Vehicle _vehicle;
    TrooperEnemyController::Legs _legs;
    HelicopterEnemyController::Carrier _carrier;
};

} // namespace

// The builder keeps a reference to the definition, not a copy, so the enemy must outlive every use
// of it. Each run makes a new EnemyTreeBuilder and so starts with empty lists.
engine::Template::Builder EnemyTemplates::BuilderFor(const Enemy& enemy)
{
    return [&enemy](SceneObject& root) { EnemyTreeBuilder(root, enemy).Build(); };
}

// The collection's definitions must stay alive as long as the library can still build from these
// templates.
void EnemyTemplates::Register(TemplateLibrary& library, const AssetCollection<Enemy>& enemies)
{
    for (const auto& enemy : enemies.All()) {
        library.Add(enemy->Template(), BuilderFor(*enemy));
    }
}

} // namespace gridhold
