#pragma once

namespace gridhold::engine {

struct InputState;

// Where the engine's input comes from: the window of the desktop and phone builds, a
// HeadlessInputSource in tests, bots and replays.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Writes the state of the frame about to run, replacing the previous frame's: touches with
    // their phases, mouse, wheel and keys, and the screen.
    virtual void ReadFrame(InputState& state) = 0;
};

} // namespace gridhold::engine
