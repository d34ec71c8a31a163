#pragma once

#include "game/ui/BackKey.h"

namespace gridhold {

class CloudControls;
class GameplayHud;
class NewEnemyMenuScreen;
class PauseMenuScreen;

// The back key inside a level (Escape on a desktop, the phone's back key), as the menus route it:
// it steps out of what is on top. The new-enemy card continues, the pause menu continues, an
// open tower cloud closes without a choice; with none of them up it opens the pause menu. It
// does nothing while a scene loads, and the pause menu does not open over the result menus.
class LevelBackKey final : public BackKey {
public:
    LevelBackKey(NewEnemyMenuScreen& card, PauseMenuScreen& pauseMenu, CloudControls& clouds, GameplayHud& hud)
        : _card(&card), _pauseMenu(&pauseMenu), _clouds(&clouds), _hud(&hud)
    {
    }

protected:
    void StepBack() override;

private:
    NewEnemyMenuScreen* _card;
    PauseMenuScreen* _pauseMenu;
    CloudControls* _clouds;
    GameplayHud* _hud;
};

} // namespace gridhold
