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

constexpr engine::Color CountBackground {0.05f, 0.07f, 0.1f, 0.85f};
constexpr float CountSize = 52.0f;

} // namespace

BoosterButton& BoosterButton::Create(engine::RectTransform& parent, engine::Vector2 position, const Booster& booster, int count)
{
    auto& self = Build<BoosterButton>(parent, "BoosterButton_" + booster.Id(), Size, position);
    self._booster = &booster;
    self._count = count;
    engine::RectTransform& rect = self.Rect();
    self._icon = &self.AddIcon("Icon", 16.0f, 16.0f, 16.0f, 16.0f);
    self._icon->SetSprite(booster.IngameIcon());

    // The count sits over the icon's lower-right corner.
    engine::RectTransform& countRect = rect.CreateChild("Count");
    countRect.Place({1.0f, 0.0f}, {CountSize, CountSize}, {-4.0f, 4.0f});
    auto& countFrame = countRect.GetSceneObject().AddComponent<engine::UiImage>();
    countFrame.SetColor(CountBackground);
    countFrame.SetRaycastTarget(false);
    engine::RectTransform& label = countRect.CreateChild("Label");
    label.Stretch();
    self._countLabel = &AddOutlinedText(label, 36.0f);

    self._subscriptions += self.Button().Clicked.Subscribe([&self] { self.OnClickEvent.Raise(self, *self._booster); });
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
    if (!IsReady()) {
        _look = Look::Locked;
    } else {
        _look = _isSelected ? Look::Selected : Look::Ready;
    }
    const bool locked = _look == Look::Locked;
    Button().SetInteractable(!locked);
    Frame().SetColor(locked ? RefusedFrame : _look == Look::Selected ? SelectedFrame : ActiveFrame);
    // None left: icon and count are greyed.
    _icon->SetColor(locked ? GreyedTint : FullTint);
    _countLabel->SetColor(locked ? GreyedTint : FullTint);
    _countLabel->SetText(std::to_string(_count));
}

} // namespace gridhold
