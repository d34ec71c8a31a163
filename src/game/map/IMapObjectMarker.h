#pragma once

namespace gridhold {

class MapObject;

// A marker around one map object, as the objectives show them on the objects to destroy. The
// marker belongs to a higher room; an objective finds it on the instance of its marker template.
class IMapObjectMarker {
public:
    // Plays the marker around the object; it hides itself when the object is destroyed.
    virtual void Show(MapObject& mapObject) = 0;
    virtual void Hide() = 0;

protected:
    ~IMapObjectMarker() = default;
};

} // namespace gridhold
