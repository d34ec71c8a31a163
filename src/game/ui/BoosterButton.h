#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "game/abilities/IBoosterButton.h"
#include "game/ui/SquareButton.h"

namespace gridhold::engine {
class UiText;
}

namespace gridhold {

// A booster's button in the booster panel: its icon, how many are left, and the ready, selected
// and locked (none left) looks. With none left it takes no tap.
class BoosterButton final : public SquareButton, public IBoosterButton {
public:
    enum class Look { Ready, Selected, Locked };

    // Reference units (1920 x 1080): 88 px at 1280 x 720.
    static constexpr float Size = 132.0f;

    // A button of the standard size on the parent, its lower-left corner at `position`, showing
    // the stock it is given.
    static BoosterButton& Create(engine::RectTransform& parent, engine::Vector2 position, const Booster& booster, int count);

    const Booster& TargetBooster() const { return *_booster; }
    int Count() const { return _count; }
    bool IsReady() const { return _count > 0; }
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected) override;
    void BoosterWasUsed() override;

    Look GetLook() const { return _look; }
    const engine::UiText& CountLabel() const { return *_countLabel; }

private:
    void ShowState();

    const Booster* _booster = nullptr;
    engine::UiImage* _icon = nullptr;
    engine::UiText* _countLabel = nullptr;
    int _count = 0;
    bool _isSelected = false;
    Look _look = Look::Ready;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
