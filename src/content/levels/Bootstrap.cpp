/*
 * Initialises settings objects through pointers it does not own, so each must be non-null and
 * still alive.
 */
#include "content/levels/Bootstrap.h"

#include "content/levels/GameSettingsBase.h"
#include "engine/core/Log.h"

namespace gridhold {

void Bootstrap::InitGameSettings()
{
    engine::Log::Info("StartInitGame");
    for (GameSettingsBase* settings : _gameSettingsItem) {
        settings->Init();
    }
}

} // namespace gridhold
