#pragma once

#include "engine/core/Event.h"
#include "game/ui/ModeVictoryFigures.h"

namespace gridhold {

// The victory menu of a Heroic or an Iron win (one instance each): research points, coins and
// the mode's bonus.
class IModeCompleteMenu {
public:
    engine::Event<> OnRestart;
    engine::Event<> OnExit;

    virtual void Show(const ModeVictoryFigures& figures) = 0;

protected:
    ~IModeCompleteMenu() = default;
};

} // namespace gridhold
