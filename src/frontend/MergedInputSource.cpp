/*
 * Adds a second input source's frame to the first's, which is read straight into the caller's
 * state.
 */
#include "frontend/MergedInputSource.h"

namespace gridhold::frontend {

void MergedInputSource::ReadFrame(engine::InputState& state)
{
    _first->ReadFrame(state);
    _second->ReadFrame(_secondState);
    for (engine::Touch touch : _secondState.Touches) {
        // Touch 3 becomes 1003, on a copy; the first source's ids must stay below 1000 to remain
        // distinct.
        touch.Id += SecondTouchIds;
        state.Touches.push_back(touch);
    }
    state.MouseHeld |= _secondState.MouseHeld;
    state.MousePressed |= _secondState.MousePressed;
    state.MouseReleased |= _secondState.MouseReleased;
    state.WheelDelta += _secondState.WheelDelta;
    state.KeysHeld |= _secondState.KeysHeld;
    state.KeysPressed |= _secondState.KeysPressed;
    state.KeysReleased |= _secondState.KeysReleased;
}

} // namespace gridhold::frontend
