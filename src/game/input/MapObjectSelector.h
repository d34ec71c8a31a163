#pragma once

#include "game/input/TargetArrowSelector.h"

namespace gridhold {

class MapObject;

// The attack arrow over a map object.
class MapObjectSelector : public TargetArrowSelector {
public:
    using TargetArrowSelector::TargetArrowSelector;

    void Show(MapObject& mapObject);
};

} // namespace gridhold
