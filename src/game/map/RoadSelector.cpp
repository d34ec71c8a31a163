/*
 * Switches a road marker's scene object on with the requested tint, and off again when no longer
 * needed.
 */
#include "game/map/RoadSelector.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

void RoadSelector::Show(engine::Color tintColor)
{
    GetSceneObject().SetActive(true);
    _renderer->SetColor(tintColor);
}

void RoadSelector::Hide()
{
    GetSceneObject().SetActive(false);
}

} // namespace gridhold
