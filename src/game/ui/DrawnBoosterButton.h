#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {
class RectTransform;
class UiButton;
class UiImage;
class UiText;
} // namespace gridhold::engine

namespace gridhold {

class HeadlessBoosterButton;

// A booster's button in the drawn booster panel. The headless button it is given counts the
// stock and raises the clicks; this one draws its icon, the count, and the ready, selected and
// locked (none left) looks every frame, and turns a tap into the headless button's press.
class DrawnBoosterButton final : public engine::Component {
public:
    enum class Look { Ready, Selected, Locked };

    // Reference units (1920 x 1080): 88 px at 1280 x 720.
    static constexpr float Size = 132.0f;

    // A button of the standard size on the parent, its lower-left corner at `position`.
    static DrawnBoosterButton& Create(engine::RectTransform& parent, engine::Vector2 position, HeadlessBoosterButton& choice);

    Look GetLook() const { return _look; }
    const engine::UiText& CountLabel() const { return *_count; }
    engine::UiButton& Button() const { return *_button; }
    engine::RectTransform& Rect() const { return *_rect; }

protected:
    void OnUpdate() override;

private:
    void ShowState();

    HeadlessBoosterButton* _choice = nullptr;
    engine::RectTransform* _rect = nullptr;
    engine::UiButton* _button = nullptr;
    engine::UiImage* _frame = nullptr;
    engine::UiImage* _icon = nullptr;
    engine::UiImage* _countFrame = nullptr;
    engine::UiText* _count = nullptr;
    Look _look = Look::Ready;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
