#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// The menu of a lost level: shown when the lives run out and, as a second instance, when a
// level objective failed.
class IDefeatMenu {
public:
    engine::Event<> OnRestart;
    engine::Event<> OnExit;

    virtual void Show() = 0;

protected:
    ~IDefeatMenu() = default;
};

} // namespace gridhold
