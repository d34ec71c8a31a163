#pragma once

#include "game/map/LevelObjective.h"

#include <vector>

namespace gridhold::engine {
class Template;
}

namespace gridhold {

class IMapObjectMarker;
class MapObject;

// Met when every listed map object has been destroyed (and always without any). Each object
// has its own marker, shown on it as a tip and gone with it.
class ObjectsToDestroyObjective : public LevelObjective {
public:
    // The marker template's root carries an IMapObjectMarker; it may be null: then there are no
    // tips to show.
    ObjectsToDestroyObjective(std::vector<MapObject*> objectsToDestroy, const engine::Template* markerTemplate)
        : _objectsToDestroy(std::move(objectsToDestroy)), _markerTemplate(markerTemplate)
    {
    }

    bool IsObjectiveCompleted() const override;
    // Shows marker i on object i, for each object still standing.
    void ShowTips();

    // One per object, in the same order, once the scene has started.
    const std::vector<IMapObjectMarker*>& Markers() const { return _markers; }

protected:
    void OnStart() override;

private:
    std::vector<MapObject*> _objectsToDestroy;
    const engine::Template* _markerTemplate;
    std::vector<IMapObjectMarker*> _markers;
};

} // namespace gridhold
