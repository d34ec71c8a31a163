#pragma once

#include "engine/core/Vector.h"

namespace gridhold::engine {
class Engine;
class UiPointerHandler;
}

namespace gridhold {

// Taps an interface element at its centre as a finger would, at once: the element must be on
// screen, on top at that point and taking taps, as laid out now. The press, release and click
// reach its handler as the event system sends them for a real tap. Bots and tests act this way
// between frames; false when the tap would not have reached the element.
bool TapElement(engine::UiPointerHandler& handler);

// The same tap on whatever element is on top at a screen point (a recorded tap played again);
// false when nothing there takes it.
bool TapAt(engine::Engine& engine, engine::Vector2 point);

} // namespace gridhold
