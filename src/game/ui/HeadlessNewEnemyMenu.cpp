/*
 * Shows the card and closes it through one shared path, reached by a press or a timed routine.
 */
#include "game/ui/HeadlessNewEnemyMenu.h"

#include "content/enemies/Enemy.h"

namespace gridhold {

void HeadlessNewEnemyMenu::Show(const Enemy& enemy)
{
    _isShown = true;
    _shownEnemies.push_back(enemy.Id());
    if (_closesItself) {
        _reading = StartRoutine(CloseAfterReading());
    }
}

void HeadlessNewEnemyMenu::PressClose()
{
    if (_isShown) {
        // Left running, the routine would close the card again and raise OnClose a second time.
        StopRoutine(_reading);
        Close();
    }
}

void HeadlessNewEnemyMenu::Close()
{
    _isShown = false;
    OnClose.Raise();
}

engine::Routine HeadlessNewEnemyMenu::CloseAfterReading()
{
    co_await engine::WaitRealSeconds(ReadingSeconds);
    Close();
}

} // namespace gridhold
