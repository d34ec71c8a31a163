#pragma once

namespace gridhold::engine {
class UiPointerHandler;
}

namespace gridhold {

// Taps an interface element at its centre as a finger would, at once: the element must be on
// screen, on top at that point and taking taps, as laid out now. The press, release and click
// reach its handler as the event system sends them for a real tap. Bots and tests act this way
// between frames; false when the tap would not have reached the element.
bool TapElement(engine::UiPointerHandler& handler);

} // namespace gridhold
