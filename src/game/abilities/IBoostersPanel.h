#pragma once

#include "engine/core/Event.h"

namespace gridhold {

// The fold-out panel of booster buttons and the toggle button that opens and closes it.
class IBoostersPanel {
public:
    engine::Event<> OnPanelButtonClicked;

    virtual bool IsActive() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Hides an open panel, shows a closed one.
    virtual void SwitchState() = 0;
    // No toggle at all: boosters cannot be used in the level.
    virtual void HidePanelButton() = 0;

protected:
    ~IBoostersPanel() = default;
};

} // namespace gridhold
