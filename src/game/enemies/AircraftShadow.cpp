/*
 * Shows, hides or turns an aircraft's shadow, doing nothing when an object is null, so aircraft
 * without a shadow need no check.
 */
#include "game/enemies/AircraftShadow.h"

#include "engine/scene/SceneObject.h"

namespace gridhold {

void AircraftShadow::Show(engine::SceneObject* shadow, bool shown)
{
    if (shadow != nullptr) {
        shadow->SetActive(shown);
    }
}

void AircraftShadow::Follow(engine::SceneObject* shadow, const engine::Node* body)
{
    if (shadow != nullptr && body != nullptr) {
        shadow->GetNode().SetRotation(body->GetRotation());
    }
}

} // namespace gridhold
