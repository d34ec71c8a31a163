/*
 * Moves the marker to a point and switches it on, or switches it off; showing it again while
 * visible just moves it.
 */
#include "game/input/SimpleSelector.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"

namespace gridhold {

void SimpleSelector::Show(engine::Vector2 point)
{
    CachedNode().SetPosition(engine::Vector3(point));
    CachedSceneObject().SetActive(true);
}

void SimpleSelector::Hide()
{
    CachedSceneObject().SetActive(false);
}

} // namespace gridhold
