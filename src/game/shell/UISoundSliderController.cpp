/*
 * Puts the current volume into the slider at start and passes slider changes to the sound manager;
 * the sound type picks music or effects in both directions.
 */
#include "game/shell/UISoundSliderController.h"

#include "engine/scene/Engine.h"
#include "game/shell/ISlider.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

void UISoundSliderController::OnStart()
{
    _valueChanged = _slider->ValueChanged().Subscribe([this](float value) { ChangeValue(value); });
    SoundManager& sounds = SoundManager::Instance(GetEngine());
    _slider->SetValue(_soundType == SoundType::Music ? sounds.GetMusicVolume() : sounds.GetSfxVolume());
}

void UISoundSliderController::ChangeValue(float value)
{
    SoundManager::Instance(GetEngine()).ChangeVolume(_soundType, value);
}

} // namespace gridhold
