#pragma once

#include "engine/core/Event.h"

namespace gridhold {

class Ability;

// An ability's button in the level's interface, as the abilities manager drives it. It follows
// its ability's cooldown timer on its own: ready when the timer finishes, not ready when the
// timer restarts.
class IAbilityButton {
public:
    // Raised for every accepted press, ready or not: the manager decides.
    engine::Event<IAbilityButton&, const Ability&> OnClickEvent;

    virtual bool IsReady() const = 0;
    virtual void SetSelected(bool selected) = 0;
    // A disabled button accepts no press.
    virtual void Disable() = 0;
    virtual void Enable() = 0;

protected:
    ~IAbilityButton() = default;
};

} // namespace gridhold
