#include "game/ui/LevelBackKey.h"

#include "game/ui/CloudControls.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/NewEnemyMenuScreen.h"

namespace gridhold {

void LevelBackKey::StepBack()
{
    // A card or menu still fading in keeps the key: it is on top but takes no press yet.
    if (_card->IsShown()) {
        _card->PressContinue();
        return;
    }
    if (_pauseMenu->IsShown()) {
        _pauseMenu->PressContinue();
        return;
    }
    if (!_clouds->CloseFromBack()) {
        _hud->PressSettings();
    }
}

} // namespace gridhold
