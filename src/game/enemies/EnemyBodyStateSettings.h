#pragma once

#include <vector>

namespace gridhold::engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}

namespace gridhold {

// One look of an enemy's body (normal or wrecked): which parts to switch on and off. Applied in
// field order, so a later list wins for an element named twice.
struct EnemyBodyStateSettings {
    std::vector<engine::SceneObject*> ObjectsToActivate;
    std::vector<engine::SceneObject*> ObjectsToDeactivate;
    std::vector<engine::SpriteRenderer*> RenderersToEnable;
    std::vector<engine::SpriteRenderer*> RenderersToDisable;
    std::vector<engine::ParticleSystem*> ParticleSystemsToStart;
    std::vector<engine::ParticleSystem*> ParticleSystemsToStop;

    void Apply() const;
};

} // namespace gridhold
