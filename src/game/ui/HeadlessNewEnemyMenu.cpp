#include "game/ui/HeadlessNewEnemyMenu.h"

#include "content/enemies/Enemy.h"

namespace gridhold {

void HeadlessNewEnemyMenu::Show(const Enemy& enemy)
{
    _isShown = true;
    _shownEnemies.push_back(enemy.Id());
    StartRoutine(CloseAfterReading());
}

engine::Routine HeadlessNewEnemyMenu::CloseAfterReading()
{
    co_await engine::WaitRealSeconds(ReadingSeconds);
    _isShown = false;
    OnClose.Raise();
}

} // namespace gridhold
