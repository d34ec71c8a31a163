#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// An on/off toggle as the sound controls see it; the interface adapts its toggle widget to it.
class IToggle {
public:
    virtual ~IToggle() = default;

    // Raised with the new value whenever the toggle changes.
    virtual engine::Event<bool>& ValueChanged() = 0;
};

} // namespace gridhold
