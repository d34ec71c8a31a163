#pragma once

#include "engine/core/Vector.h"
#include "game/input/BaseSelector.h"

namespace gridhold {

// The frame on the cell where a tower is about to be built.
class SimpleSelector : public BaseSelector {
public:
    void Show(engine::Vector2 point);
    void Hide();
};

} // namespace gridhold
