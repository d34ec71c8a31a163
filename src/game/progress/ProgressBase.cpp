/*
 * Passes a record's save request on to the PlayerProgress it points back to, so syncing one record
 * writes the whole save.
 */
#include "game/progress/ProgressBase.h"

#include "game/progress/PlayerProgress.h"

#include "engine/core/Log.h"

namespace gridhold {

void ProgressBase::DeleteKey(std::string_view key)
{
    Erase(key, false);
}

bool ProgressBase::Sync()
{
    if (_playerProgress == nullptr) {
        engine::Log::Error("Progress {} belongs to no save; nothing saved.", Id);
        return false;
    }
    return _playerProgress->Sync();
}

} // namespace gridhold
