#include "game/ui/UIBackNavigation.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/UiCanvas.h"
#include "game/ui/IMenuBack.h"
#include "game/ui/UIPopupManager.h"

namespace gridhold {

void UIBackNavigation::StepBack()
{
    if (_popups->HideTopPopup() || _menu->GoBack() || !_quit) {
        return;
    }
    const engine::Localization& texts = *_popups->Canvas().GetLocalization();
    _popups->ShowDialogPopup(texts.Translate("MENU_QUIT_TITLE"), texts.Translate("MENU_QUIT_QUESTION"), _quit, {});
}

} // namespace gridhold
