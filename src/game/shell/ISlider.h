#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// A 0..1 slider as the sound settings see it; the interface adapts its slider widget to it.
class ISlider {
public:
    virtual ~ISlider() = default;

    virtual void SetValue(float value) = 0;
    // Raised with the new value when the player moves the slider.
    virtual engine::Event<float>& ValueChanged() = 0;
};

} // namespace gridhold
