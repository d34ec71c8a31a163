#pragma once

#include "engine/core/Event.h"
#include "game/ui/NormalVictoryFigures.h"

namespace gridhold {

// The victory menu of a Normal-mode win: stars, research points and coins.
class ICompleteMenu {
public:
    engine::Event<> OnRestart;
    engine::Event<> OnExit;

    virtual void Show(const NormalVictoryFigures& figures) = 0;

protected:
    ~ICompleteMenu() = default;
};

} // namespace gridhold
