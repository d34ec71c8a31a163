#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEventData.h"

namespace gridhold {

// An interface element that reports when a finger or the mouse goes down on it and comes up
// again: the in-level buttons are such elements. The input handler listens to every one below it,
// so that a press that starts on the interface never becomes a tap on the map.
class PointerPressNotifier {
public:
    virtual ~PointerPressNotifier() = default;

    engine::Event<const engine::PointerEventData&> OnPressStart;
    engine::Event<const engine::PointerEventData&> OnPressFinished;
};

} // namespace gridhold
