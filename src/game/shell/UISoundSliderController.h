#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/SoundType.h"

namespace gridhold {

class ISlider;

// Binds a settings slider to one of the two user volumes.
class UISoundSliderController : public engine::Component {
public:
    UISoundSliderController(ISlider& slider, SoundType soundType) : _slider(&slider), _soundType(soundType) {}

    void ChangeValue(float value);

protected:
    void OnStart() override;

private:
    ISlider* _slider;
    SoundType _soundType;
    engine::Subscription _valueChanged;
};

} // namespace gridhold
