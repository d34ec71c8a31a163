#pragma once

#include "content/enemies/CustomFloatValue.h"
#include "content/scenes/SceneEnums.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace gridhold {

// A destructible object on the map (a building, a bunker, a wreck).
struct MapObjectData {
    std::string Name;
    engine::Vector2 Position;
    MapObjectSize Size = MapObjectSize::Simple_1X1;
    float Health = 100.0f;
    // Replaces Health for a difficulty whose value is above 0.
    std::optional<CustomFloatValue> HealthSet;
    int Reward = 0;
    float ColliderRadius = 0.5f;
    std::string Sprite;
    std::string DestroyedSprite;
    std::string ShadowSprite;
    bool PlayTakeDamageEffect = false;
    std::string TakeDamageEffectName;
    int TakeDamageParticlesCount = 100;
    bool PlayDeathExplosionEffect = true;
    std::string ExplosionEffectName;
    int ExplosionParticlesCount = 100;
};

// The player's base; it blocks the 3 x 3 cells around its position.
struct BaseData {
    engine::Vector2 Position;
    std::string Sprite;
};

// Scenery; its rotors turn slowly and endlessly.
struct DecorationData {
    std::string Name;
    engine::Vector2 Position;
    std::string Sprite;
    std::vector<std::string> Rotors;
    bool SyncRotation = false;
};

} // namespace gridhold
