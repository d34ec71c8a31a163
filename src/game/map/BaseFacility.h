#pragma once

#include "content/scenes/SceneEnums.h"
#include "engine/scene/Component.h"

namespace gridhold {

// The player's base on the objects layer; nothing can be built on the 3 x 3 cells around it.
class BaseFacility : public engine::Component {
public:
    MapObjectSize ObjectSize() const { return MapObjectSize::Simple_3X3; }
};

} // namespace gridhold
