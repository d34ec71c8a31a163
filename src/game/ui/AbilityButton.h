#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "game/abilities/IAbilityButton.h"
#include "game/ui/SquareButton.h"

namespace gridhold {

class AbilityTimer;

// An ability's button: its icon fills with the recharge, and it shows the idle, ready, selected
// and disabled looks the abilities manager drives. It follows its ability's timer on its own
// (ready when the timer finishes, recharging when it restarts). A tap is the manager's to judge,
// ready or not; only a ready ability clicks, so a tap while recharging is silent.
class AbilityButton final : public SquareButton, public IAbilityButton {
public:
    enum class Look { Idle, Ready, Selected, Disabled };

    // Reference units (1920 x 1080): 96 px at 1280 x 720.
    static constexpr float Size = 144.0f;

    // A button of the standard size on the parent, its lower-left corner at `position`.
    static AbilityButton& Create(engine::RectTransform& parent, engine::Vector2 position, const Ability& ability,
                                 AbilityTimer& timer);

    const Ability& TargetAbility() const { return *_ability; }
    bool IsReady() const override { return _isReady; }
    bool IsSelected() const { return _isSelected; }
    // A disabled button takes no tap.
    bool IsEnabled() const;
    void SetSelected(bool selected) override;
    void Disable() override;
    // Back in the recharging look until the timer next finishes.
    void Enable() override;

    Look GetLook() const { return _look; }
    // How far the icon is filled, from 0 (just used) to 1 (ready).
    float Fill() const;

protected:
    void OnUpdate() override;

private:
    void Click();
    void SetReady(bool ready);
    void ShowState();

    const Ability* _ability = nullptr;
    const AbilityTimer* _timer = nullptr;
    engine::UiImage* _backIcon = nullptr;
    engine::UiImage* _icon = nullptr;
    bool _isReady = false;
    bool _isSelected = false;
    Look _look = Look::Idle;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
