/*
 * Loads the optional sound once at creation and plays it just before the applied event goes out.
 */
#include "game/abilities/BoosterBaseController.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Engine.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

void BoosterBaseController::InitOnCreate()
{
    GameplayObject::InitOnCreate();
    if (!_applySoundName.empty()) {
        _applySound = GetEngine().GetAudio().LoadClip(_applySoundName);
    }
}

void BoosterBaseController::InvokeAppliedEvent()
{
    // Null when no name was given; the event is raised all the same.
    if (_applySound != nullptr) {
        _soundManager->PlaySFX(_applySound);
    }
    OnApplied.Raise(*this);
}

} // namespace gridhold
