/*
 * Plays a click only when the toggle goes from off to on, by comparing each reported value with
 * the last one, so a repeated true stays silent.
 */
#include "game/shell/UICategoryToggleSoundController.h"

#include "engine/scene/Engine.h"
#include "game/shell/IToggle.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

void UICategoryToggleSoundController::OnStart()
{
    _soundManager = &SoundManager::Instance(GetEngine());
    _valueChanged = _toggle->ValueChanged().Subscribe([this](bool value) { OnToggleChanged(value); });
}

void UICategoryToggleSoundController::OnToggleChanged(bool value)
{
    if (value && !_currentValue) {
        _soundManager->PlayButtonClick();
    }
    _currentValue = value;
}

} // namespace gridhold
