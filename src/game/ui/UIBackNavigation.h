#pragma once

#include "game/ui/BackKey.h"

#include <functional>

namespace gridhold {

class IMenuBack;
class UIPopupManager;

// The back key of a menu scene (Escape on a desktop, the phone's back key): it closes the popup
// shown last, else goes one screen back, else asks whether to quit.
class UIBackNavigation : public BackKey {
public:
    UIBackNavigation(UIPopupManager& popups, IMenuBack& menu, std::function<void()> quit)
        : _popups(&popups), _menu(&menu), _quit(std::move(quit))
    {
    }

protected:
    void StepBack() override;

private:
    UIPopupManager* _popups;
    IMenuBack* _menu;
    std::function<void()> _quit;
};

} // namespace gridhold
