#include "game/level/BattlefieldInput.h"

#include "game/input/InputHandler.h"

namespace gridhold {

void BattlefieldInput::SetEnabled(bool enabled)
{
    if (_handler == nullptr) {
        return;
    }
    if (enabled) {
        _handler->Enable();
    } else {
        _handler->Disable();
    }
}

void BattlefieldInput::CloudHidden(bool withAction)
{
    SetEnabled(true);
    if (!withAction && _handler != nullptr) {
        // The touch that closed the cloud is not a tap on the map.
        _handler->LockTemporary();
    }
}

} // namespace gridhold
