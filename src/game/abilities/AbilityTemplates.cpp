/*
 * Registers a builder function for each ability and booster asset under its template id. When the
 * library runs a builder on an empty root, it adds the child pictures first and then the
 * controller, which receives pointers to those children through its Parts. Sprite and effect names
 * for bombs and boosters are formed from one base name plus a suffix, so the art has to follow
 * that naming. The builders keep raw asset pointers, so the asset collections must outlive the
 * library's use of them.
 */
#include "game/abilities/AbilityTemplates.h"

#include "content/abilities/AirStrike.h"
#include "content/abilities/Bomb.h"
#include "content/abilities/Booster.h"
#include "content/abilities/EMPBomb.h"
#include "content/abilities/Teleport.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AirstrikeAbilityController.h"
#include "game/abilities/BombAbilityController.h"
#include "game/abilities/BombBoosterController.h"
#include "game/abilities/BombObjectController.h"
#include "game/abilities/EMPBombAbilityController.h"
#include "game/abilities/EMPBombBoosterController.h"
#include "game/abilities/LifesBoosterController.h"
#include "game/abilities/MoneyBoosterController.h"
#include "game/abilities/TeleportAbilityController.h"
#include "game/common/TemplateLibrary.h"
#include "game/shell/BombFlashEffect.h"
#include "game/shell/FlashingSpriteController.h"

namespace gridhold {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;

constexpr const char* EffectsLayer = "Effects";
constexpr const char* PlaneLayer = "EnemiesAir";
constexpr const char* MarkersLayer = "Markers";
// The lives and money animations last this long.
constexpr float RewardAnimationSeconds = 1.5f;

// Order decides what is drawn on top within one layer; the bulb and the flash use 1 to lie over
// the picture at 0.
SpriteRenderer& AddSprite(SceneObject& object, std::string sprite, const char* layer, int order = 0)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayer(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// The picture starts switched off, so it stays unseen until a controller activates it.
SceneObject& AddPicture(SceneObject& root, const char* name, std::string sprite, const char* layer)
{
    SceneObject& picture = root.CreateChild(name);
    AddSprite(picture, std::move(sprite), layer);
    picture.SetActive(false);
    return picture;
}

// The plane and the target marker both start hidden; the controller shows them when a tile is
// accepted. The marker's sprite is added before its flashing component, which needs the renderer
// as a constructor argument.
void BuildAirStrike(SceneObject& root, const AirStrike& airStrike)
{
    SceneObject& plane = AddPicture(root, "AirPlane", "ability_airplane", PlaneLayer);
    SceneObject& target = root.CreateChild("TargetPoint");
    auto& marker = target.AddComponent<FlashingSpriteController>(AddSprite(target, "ability_target", MarkersLayer));
    target.SetActive(false);
    root.AddComponent<AirstrikeAbilityController>(airStrike, AirstrikeAbilityController::Parts {&plane, &marker, "airstrike_explosion"});
}

// The bomb with its blinking bulb, and the bang that replaces it.
TimedBombAbilityController::Parts BuildBombParts(SceneObject& root, const std::string& look)
{
    // Made without AddPicture, so unlike the bang the bomb is not switched off here.
    SceneObject& bomb = root.CreateChild("Bomb");
    AddSprite(bomb, look, EffectsLayer);
    // A child of the bomb, so it moves along with it.
    SceneObject& bulb = bomb.CreateChild("Bulb");
    auto& bombObject = bomb.AddComponent<BombObjectController>(AddSprite(bulb, look + "_bulb", EffectsLayer, 1),
                                                               BombObjectController::Settings {});
    return {&bombObject, {{&AddPicture(root, "Bang", look + "_bang", EffectsLayer)}, look + "_explosion"}};
}

void BuildTeleport(SceneObject& root, const Teleport& teleport)
{
    root.AddComponent<TeleportAbilityController>(teleport, AddPicture(root, "Field", "ability_teleport_field", EffectsLayer));
}

// Unlike the ability bombs, the bomb picture here starts hidden and has no bulb, and the bang
// carries a flash of its own.
TimedBombBoosterController::Parts BuildBoosterBombParts(SceneObject& root, const std::string& look)
{
    TimedBombBoosterController::Parts parts;
    parts.BombPicture = &AddPicture(root, "Bomb", look, EffectsLayer);
    SceneObject& bang = AddPicture(root, "Bang", look + "_bang", EffectsLayer);
    SceneObject& flash = bang.CreateChild("Flash");
    flash.AddComponent<BombFlashEffect>(AddSprite(flash, look + "_flash", EffectsLayer, 1));
    // Both the bang and its flash are listed, so the controller gets a pointer to each.
    parts.Bang = {{&bang, &flash}, look + "_explosion"};
    parts.ApplySound = "booster_apply";
    return parts;
}

RewardBoosterController::Parts BuildRewardParts(SceneObject& root, const std::string& look)
{
    auto& animator = root.AddComponent<engine::Animator>();
    // The clip is keyed by the hash of the trigger name, so the length must be set under the same
    // PlayTrigger constant the controller class defines.
    animator.SetClipLength(engine::Animator::StringToHash(RewardBoosterController::PlayTrigger), RewardAnimationSeconds);
    return {&AddPicture(root, "Inner", look, EffectsLayer), &AddPicture(root, "Tip", look + "_tip", MarkersLayer), &animator,
            "booster_apply"};
}

// The controller kind comes from the booster's config, while its template id doubles as the base
// name of its pictures. A booster with template "x" needs sprites "x", "x_bang" and "x_flash" if
// it is a bomb, or "x" and "x_tip" if it gives lives or money.
void BuildBooster(SceneObject& root, const Booster& booster)
{
    const BoosterControllerConfig& config = booster.Controller();
    const std::string& look = booster.Template();
    switch (config.Kind) {
    case BoosterKind::Bomb: root.AddComponent<BombBoosterController>(config, BuildBoosterBombParts(root, look)); break;
    case BoosterKind::EMPBomb: root.AddComponent<EMPBombBoosterController>(config, BuildBoosterBombParts(root, look)); break;
    case BoosterKind::Lifes: root.AddComponent<LifesBoosterController>(config, BuildRewardParts(root, look)); break;
    case BoosterKind::Money: root.AddComponent<MoneyBoosterController>(config, BuildRewardParts(root, look)); break;
    }
}

} // namespace

void AbilityTemplates::Register(TemplateLibrary& library, const AssetCollection<Ability>& abilities)
{
    for (const auto& asset : abilities.All()) {
        const Ability* ability = asset.get();
        // Captures the asset pointer by value, since the loop variable is gone by the time a
        // stored builder runs. The kind is found when the builder runs; an ability of another kind
        // leaves the root without a controller.
        library.Add(ability->Template(), [ability](SceneObject& root) {
            if (const auto* airStrike = dynamic_cast<const AirStrike*>(ability)) {
                BuildAirStrike(root, *airStrike);
            } else if (const auto* bomb = dynamic_cast<const Bomb*>(ability)) {
                root.AddComponent<BombAbilityController>(*bomb, BuildBombParts(root, "ability_bomb"));
            } else if (const auto* empBomb = dynamic_cast<const EMPBomb*>(ability)) {
                // Both bomb kinds share one object tree and differ in look and controller. The
                // look is fixed here and does not come from the template id.
                root.AddComponent<EMPBombAbilityController>(*empBomb, BuildBombParts(root, "ability_emp"));
            } else if (const auto* teleport = dynamic_cast<const Teleport*>(ability)) {
                BuildTeleport(root, *teleport);
            }
        });
    }
}

void AbilityTemplates::Register(TemplateLibrary& library, const AssetCollection<Booster>& boosters)
{
    for (const auto& asset : boosters.All()) {
        const Booster* booster = asset.get();
        library.Add(booster->Template(), [booster](SceneObject& root) { BuildBooster(root, *booster); });
    }
}

} // namespace gridhold
