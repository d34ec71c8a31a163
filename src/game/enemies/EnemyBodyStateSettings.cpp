/*
 * Puts one body look on screen by walking six pointer lists, switching on before off within each
 * kind of part. The pointers are used unchecked, so entries must be non-null and still alive.
 */
#include "game/enemies/EnemyBodyStateSettings.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

void EnemyBodyStateSettings::Apply() const
{
    for (engine::SceneObject* object : ObjectsToActivate) {
        object->SetActive(true);
    }
    for (engine::SceneObject* object : ObjectsToDeactivate) {
        object->SetActive(false);
    }
    for (engine::SpriteRenderer* renderer : RenderersToEnable) {
        renderer->SetEnabled(true);
    }
    for (engine::SpriteRenderer* renderer : RenderersToDisable) {
        renderer->SetEnabled(false);
    }
    // Particle systems come last, so one on an object activated above gets Play after that
    // activation.
    for (engine::ParticleSystem* system : ParticleSystemsToStart) {
        system->Play();
    }
    for (engine::ParticleSystem* system : ParticleSystemsToStop) {
        system->Stop();
    }
}

} // namespace gridhold
