#pragma once

#include "engine/core/Vector.h"

namespace gridhold::engine {

// Where a finger is in its life: it begins, moves or rests, and ends (lifted) or is cancelled
// (taken away by the system). An ended touch is still reported in the frame it ends.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int Id = 0;
    // Screen pixels, origin at the lower-left corner, y up.
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;
};

} // namespace gridhold::engine
