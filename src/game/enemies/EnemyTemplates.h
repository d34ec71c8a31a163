#pragma once

#include "content/AssetCollection.h"
#include "engine/scene/Template.h"

namespace gridhold {

class Enemy;
class TemplateLibrary;

// The object trees of the enemy kinds: body, marks, shadow, shield, bars and effects, with the
// behaviour of the definition's kind configured from its combat values.
class EnemyTemplates {
public:
    // Drawing layers of enemies on the ground and in the air.
    static constexpr const char* GroundLayer = "Enemies";
    static constexpr const char* AirLayer = "EnemiesAir";
    // The teleport animation plays this long before the enemy leaves.
    static constexpr float TeleportClipSeconds = 1.0f;
    // A trooper's walk cycle at its own speed: a left step, then a right step half a round later.
    static constexpr float TrooperWalkClipSeconds = 0.8f;

    // Adds a template for every definition under its Template id.
    static void Register(TemplateLibrary& library, const AssetCollection<Enemy>& enemies);
    static engine::Template::Builder BuilderFor(const Enemy& enemy);
};

} // namespace gridhold
