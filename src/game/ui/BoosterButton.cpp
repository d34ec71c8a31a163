/*
 * Builds a square booster button with a count badge and redraws it from two inputs, the remaining
 * count and the selection flag. SetSelected and BoosterWasUsed each change one input and call
 * ShowState, which derives the look and passes it to the frame, icon, label and tap handling. A
 * tap only raises OnClickEvent; selection and spending come back through those two methods.
 */
#include "game/ui/BoosterButton.h"

#include "content/abilities/Booster.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/OutlinedText.h"

#include <string>

namespace gridhold {

namespace {

constexpr engine::Color ReadyFrame {0.20f, 0.42f, 0.62f, 1.0f};
constexpr engine::Color SelectedFrame {0.95f, 0.66f, 0.16f, 0.95f};
constexpr engine::Color LockedFrame {0.32f, 0.32f, 0.34f, 1.0f};
constexpr engine::Color NormalTint {1.0f, 1.0f, 1.0f, 1.0f};
// None left: icon and count are greyed.
constexpr engine::Color LockedTint {0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color CountBackground {0.05f, 0.07f, 0.1f, 0.85f};
constexpr float CountSize = 52.0f;

} // namespace

BoosterButton& BoosterButton::Create(engine::RectTransform& parent, engine::Vector2 position, const Booster& booster, int count)
{
    engine::RectTransform& rect = parent.CreateChild("BoosterButton_" + booster.Id());
    rect.SetPivot({0.0f, 0.0f});
    rect.Place({0.0f, 0.0f}, {Size, Size}, position);
    engine::SceneObject& object = rect.GetSceneObject();
    auto& self = object.AddComponent<BoosterButton>();
    self._booster = &booster;
    self._count = count;
    self._rect = &rect;
    self._frame = &object.AddComponent<engine::UiImage>();
    self._button = &object.AddComponent<engine::UiButton>();

    engine::RectTransform& icon = rect.CreateChild("Icon");
    icon.Stretch(16.0f, 16.0f, 16.0f, 16.0f);
    self._icon = &icon.GetSceneObject().AddComponent<engine::UiImage>();
    self._icon->SetSprite(booster.IngameIcon());
    self._icon->SetRaycastTarget(false);

    // The count sits over the icon's lower-right corner.
    engine::RectTransform& countRect = rect.CreateChild("Count");
    countRect.SetPivot({1.0f, 0.0f});
    // Inset by 4 units from the button's right and bottom edges.
    countRect.Place({1.0f, 0.0f}, {CountSize, CountSize}, {-4.0f, 4.0f});
    auto& countFrame = countRect.GetSceneObject().AddComponent<engine::UiImage>();
    countFrame.SetColor(CountBackground);
    countFrame.SetRaycastTarget(false);
    engine::RectTransform& label = countRect.CreateChild("Label");
    label.Stretch();
    self._countLabel = &AddOutlinedText(label, 36.0f);

    self._subscriptions += self._button->Clicked.Subscribe([&self] { self.OnClickEvent.Raise(self, *self._booster); });
    // Comes last, since it writes through the widget pointers set above.
    self.ShowState();
    return self;
}

void BoosterButton::SetSelected(bool selected)
{
    _isSelected = selected;
    ShowState();
}

void BoosterButton::BoosterWasUsed()
{
    // The use that takes the count from 1 to 0 makes IsReady false, so the same redraw locks the
    // button.
    --_count;
    ShowState();
}

void BoosterButton::ShowState()
{
    // An empty stock outranks the selection. The flag itself is kept, so IsSelected can be true
    // while the look is Locked.
    if (!IsReady()) {
        _look = Look::Locked;
    } else {
        _look = _isSelected ? Look::Selected : Look::Ready;
    }
    const bool locked = _look == Look::Locked;
    _button->SetInteractable(!locked);
    _frame->SetColor(locked ? LockedFrame : _look == Look::Selected ? SelectedFrame : ReadyFrame);
    _icon->SetColor(locked ? LockedTint : NormalTint);
    _countLabel->SetColor(locked ? LockedTint : NormalTint);
    // The number is drawn in each look, so a locked button whose last booster was used reads 0.
    _countLabel->SetText(std::to_string(_count));
}

} // namespace gridhold
