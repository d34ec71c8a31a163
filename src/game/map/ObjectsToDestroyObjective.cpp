#include "game/map/ObjectsToDestroyObjective.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/map/MapObject.h"

#include <algorithm>

namespace gridhold {

bool ObjectsToDestroyObjective::IsObjectiveCompleted() const
{
    return std::none_of(_objectsToDestroy.begin(), _objectsToDestroy.end(), [](const MapObject* object) { return object->IsAlive(); });
}

void ObjectsToDestroyObjective::OnStart()
{
    if (_markerTemplate == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _objectsToDestroy.size(); ++i) {
        engine::SceneObject& marker = GetScene().Instantiate(*_markerTemplate, {}, 0.0f, &GetSceneObject(), false);
        _markers.push_back(&marker);
    }
}

void ObjectsToDestroyObjective::ShowTips()
{
    for (std::size_t i = 0; i < _markers.size(); ++i) {
        _markers[i]->GetNode().SetPosition(_objectsToDestroy[i]->CachedNode().GetPosition());
        _markers[i]->SetActive(true);
    }
}

} // namespace gridhold
