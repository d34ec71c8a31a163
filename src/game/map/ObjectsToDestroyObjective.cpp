/*
 * Reports completion once none of the listed objects is alive and keeps a hidden marker for each,
 * to point at those still standing. OnStart fills the marker list in the order of the objects, and
 * ShowTips relies on that shared index.
 */
#include "game/map/ObjectsToDestroyObjective.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/map/IMapObjectMarker.h"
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
        // Made hidden: a marker shows only when the tips are shown.
        engine::SceneObject& instance = GetScene().Instantiate(*_markerTemplate, {}, 0.0f, &GetSceneObject(), false);
        auto* marker = instance.GetComponent<IMapObjectMarker>();
        if (marker == nullptr) {
            engine::Log::Error("The objective marker template has no marker!");
            _markers.clear();
            return;
        }
        _markers.push_back(marker);
    }
}

// Runs over the markers rather than the objects, so it does nothing before the start, without a
// template or after the marker list was cleared.
void ObjectsToDestroyObjective::ShowTips()
{
    for (std::size_t i = 0; i < _markers.size(); ++i) {
        if (_objectsToDestroy[i]->IsAlive()) {
            _markers[i]->Show(*_objectsToDestroy[i]);
        }
    }
}

} // namespace gridhold
