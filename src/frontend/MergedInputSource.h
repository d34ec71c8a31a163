#pragma once

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"

namespace gridhold::frontend {

// Two input sources read as one: the window's (the person watching) and a bot's. The screen is
// the first source's; the second's touches follow the first's under ids of their own, and
// buttons, keys and the wheel add up. A bot's tap while the person holds a finger down counts
// as a second finger, as it would on a shared phone.
class MergedInputSource final : public engine::InputSource {
public:
    // Keeps the two sources' fingers apart.
    static constexpr int SecondTouchIds = 1000;

    MergedInputSource(engine::InputSource& first, engine::InputSource& second) : _first(&first), _second(&second) {}

    void ReadFrame(engine::InputState& state) override;

private:
    engine::InputSource* _first;
    engine::InputSource* _second;
    engine::InputState _secondState;
};

} // namespace gridhold::frontend
