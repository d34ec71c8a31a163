#pragma once

#include "engine/scene/Component.h"
#include "game/ui/IDefeatMenu.h"

namespace gridhold {

// The defeat (or mission-failed) menu of a level played without a screen; its buttons are
// pressed by calling them.
class HeadlessDefeatMenu final : public engine::Component, public IDefeatMenu {
public:
    void Show() override { ++_showCount; }

    void PressRestart() { OnRestart.Raise(); }
    void PressExit() { OnExit.Raise(); }

    bool IsShown() const { return _showCount > 0; }
    int ShowCount() const { return _showCount; }

private:
    int _showCount = 0;
};

} // namespace gridhold
