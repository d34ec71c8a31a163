#pragma once

#include "engine/scene/Component.h"
#include "game/ui/IPauseMenu.h"

namespace gridhold {

// The pause menu of a level played without a screen; its buttons are pressed by calling them.
class HeadlessPauseMenu final : public engine::Component, public IPauseMenu {
public:
    void Show() override { _isShown = true; }

    void PressContinue()
    {
        _isShown = false;
        OnContinue.Raise();
    }
    void PressRestart() { OnRestart.Raise(); }
    void PressExit() { OnExit.Raise(); }

    bool IsShown() const { return _isShown; }

private:
    bool _isShown = false;
};

} // namespace gridhold
