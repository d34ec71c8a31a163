#pragma once

#include "engine/scene/Component.h"
#include "game/ui/ICompleteMenu.h"

#include <optional>

namespace gridhold {

// The Normal-mode victory menu of a level played without a screen: it keeps the figures it
// was given; its exit button is pressed by calling it.
class HeadlessCompleteMenu final : public engine::Component, public ICompleteMenu {
public:
    void Show(const NormalVictoryFigures& figures) override { _shown = figures; }
    void PressExit() { OnExit.Raise(); }

    const std::optional<NormalVictoryFigures>& Shown() const { return _shown; }

private:
    std::optional<NormalVictoryFigures> _shown;
};

} // namespace gridhold
