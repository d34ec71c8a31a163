#pragma once

#include "engine/scene/Component.h"
#include "game/ui/IModeCompleteMenu.h"

#include <optional>

namespace gridhold {

// The Heroic or Iron victory menu of a level played without a screen: it keeps the figures it
// was given; its exit button is pressed by calling it.
class HeadlessModeCompleteMenu final : public engine::Component, public IModeCompleteMenu {
public:
    void Show(const ModeVictoryFigures& figures) override { _shown = figures; }
    void PressExit() { OnExit.Raise(); }

    const std::optional<ModeVictoryFigures>& Shown() const { return _shown; }

private:
    std::optional<ModeVictoryFigures> _shown;
};

} // namespace gridhold
