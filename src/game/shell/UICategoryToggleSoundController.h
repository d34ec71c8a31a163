#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gridhold {

class IToggle;
class SoundManager;

// Clicks when a category toggle is switched on (switching off is silent, so a group of toggles
// clicks once per choice).
class UICategoryToggleSoundController : public engine::Component {
public:
    explicit UICategoryToggleSoundController(IToggle& toggle) : _toggle(&toggle) {}

protected:
    void OnStart() override;

private:
    void OnToggleChanged(bool value);

    IToggle* _toggle;
    SoundManager* _soundManager = nullptr;
    bool _currentValue = false;
    engine::Subscription _valueChanged;
};

} // namespace gridhold
