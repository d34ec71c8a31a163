#pragma once

#include "engine/core/Event.h"
#include "game/abilities/IAbilityButton.h"

namespace gridhold {

class AbilityTimer;

// An ability button of a level played without a screen: it follows its timer as the real one
// does and is pressed by calling it.
class HeadlessAbilityButton final : public IAbilityButton {
public:
    HeadlessAbilityButton(const Ability& ability, AbilityTimer& abilityTimer);

    const Ability& TargetAbility() const { return *_ability; }
    bool IsReady() const override { return _isReady; }
    bool IsSelected() const { return _isSelected; }
    bool IsInteractable() const { return _interactable; }
    void SetSelected(bool selected) override { _isSelected = selected; }
    void Disable() override { _interactable = false; }
    // Back in the recharging look until the timer next finishes.
    void Enable() override;

    // The player's press; a disabled button takes none.
    void Press();

private:
    const Ability* _ability;
    bool _isReady = false;
    bool _isSelected = false;
    bool _interactable = true;
    engine::SubscriptionSet _timerSubscriptions;
};

} // namespace gridhold
