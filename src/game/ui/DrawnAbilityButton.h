#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace gridhold::engine {
class RectTransform;
class UiButton;
class UiImage;
} // namespace gridhold::engine

namespace gridhold {

class AbilityTimer;
class HeadlessAbilityButton;

// An ability's button drawn with the interface toolkit. The headless button it is given keeps
// the state the abilities manager drives and raises the clicks; this one draws that state every
// frame (the icon filling with the recharge, the idle, ready, selected and disabled looks) and
// turns a tap into the headless button's press.
class DrawnAbilityButton final : public engine::Component {
public:
    enum class Look { Idle, Ready, Selected, Disabled };

    // Reference units (1920 x 1080): 96 px at 1280 x 720.
    static constexpr float Size = 144.0f;

    // A button of the standard size on the parent, its lower-left corner at `position`.
    static DrawnAbilityButton& Create(engine::RectTransform& parent, engine::Vector2 position,
                                      HeadlessAbilityButton& choice, const AbilityTimer& timer);

    Look GetLook() const { return _look; }
    // How far the icon is filled, from 0 (just used) to 1 (ready).
    float Fill() const;
    engine::UiButton& Button() const { return *_button; }
    engine::RectTransform& Rect() const { return *_rect; }

protected:
    void OnUpdate() override;

private:
    void ShowState();

    HeadlessAbilityButton* _choice = nullptr;
    const AbilityTimer* _timer = nullptr;
    engine::RectTransform* _rect = nullptr;
    engine::UiButton* _button = nullptr;
    engine::UiImage* _frame = nullptr;
    engine::UiImage* _backIcon = nullptr;
    engine::UiImage* _icon = nullptr;
    Look _look = Look::Idle;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
