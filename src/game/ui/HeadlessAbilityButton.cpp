/*
 * Ties a button's readiness to its timer's finish and reset events, while presses depend only on
 * whether the button is enabled.
 */
#include "game/ui/HeadlessAbilityButton.h"

#include "game/abilities/AbilityTimer.h"

namespace gridhold {

HeadlessAbilityButton::HeadlessAbilityButton(const Ability& ability, AbilityTimer& abilityTimer) : _ability(&ability)
{
    _timerSubscriptions += abilityTimer.OnFinished.Subscribe([this] { _isReady = true; });
    _timerSubscriptions += abilityTimer.OnReset.Subscribe([this] { _isReady = false; });
}

void HeadlessAbilityButton::Enable()
{
    // Enabling a button that is already enabled changes nothing, so it keeps its readiness.
    if (!_interactable) {
        _interactable = true;
        _isReady = false;
    }
}

void HeadlessAbilityButton::Press()
{
    if (_interactable) {
        OnClickEvent.Raise(*this, *_ability);
    }
}

} // namespace gridhold
