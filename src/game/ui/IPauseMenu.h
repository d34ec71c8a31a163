#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// The level's pause menu: continue, restart or leave.
class IPauseMenu {
public:
    engine::Event<> OnContinue;
    engine::Event<> OnRestart;
    engine::Event<> OnExit;

    virtual void Show() = 0;

protected:
    ~IPauseMenu() = default;
};

} // namespace gridhold
