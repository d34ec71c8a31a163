#pragma once

#include "game/map/LevelObjective.h"

#include <vector>

namespace gridhold::engine {
class SceneObject;
class Template;
}

namespace gridhold {

class MapObject;

// Met when every listed map object has been destroyed (and always without any).
class ObjectsToDestroyObjective : public LevelObjective {
public:
    // The marker template may be null: then there are no tips to show.
    ObjectsToDestroyObjective(std::vector<MapObject*> objectsToDestroy, const engine::Template* markerTemplate)
        : _objectsToDestroy(std::move(objectsToDestroy)), _markerTemplate(markerTemplate)
    {
    }

    bool IsObjectiveCompleted() const override;
    // Puts marker i on object i.
    void ShowTips();

    const std::vector<engine::SceneObject*>& Markers() const { return _markers; }

protected:
    void OnStart() override;

private:
    std::vector<MapObject*> _objectsToDestroy;
    const engine::Template* _markerTemplate;
    std::vector<engine::SceneObject*> _markers;
};

} // namespace gridhold
