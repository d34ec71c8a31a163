#include "game/ui/LevelBackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/CloudControls.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/NewEnemyMenuScreen.h"

namespace gridhold {

void LevelBackKey::OnUpdate()
{
    if (GetEngine().GetInput().GetKeyDown(engine::Key::Escape)) {
        Back();
    }
}

void LevelBackKey::Back()
{
    if (const SceneLoader* loader = SceneLoader::Find(GetEngine()); loader != nullptr && loader->InProgress()) {
        return;
    }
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
