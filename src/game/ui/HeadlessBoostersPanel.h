#pragma once

#include "game/abilities/IBoostersPanel.h"

namespace gridhold {

// The booster panel of a level played without a screen.
class HeadlessBoostersPanel final : public IBoostersPanel {
public:
    bool IsActive() const override { return _isActive; }
    void Show() override { _isActive = true; }
    void Hide() override { _isActive = false; }
    void SwitchState() override { _isActive = !_isActive; }
    void HidePanelButton() override { _panelButtonShown = false; }
    bool IsPanelButtonShown() const { return _panelButtonShown; }

    // The player's press on the toggle; a hidden toggle takes none.
    void PressPanelButton()
    {
        if (_panelButtonShown) {
            OnPanelButtonClicked.Raise();
        }
    }

private:
    bool _isActive = false;
    bool _panelButtonShown = true;
};

} // namespace gridhold
