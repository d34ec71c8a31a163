/*
 * Builds the button's object tree once in Create and afterwards only repaints it. Create has to
 * set the member pointers before it calls ShowState, which uses them without a test; OnUpdate then
 * runs the same ShowState. State flows one way, from the headless button to the pictures. A tap
 * goes the other way, through the click subscription into Press, and its effect shows at a later
 * repaint.
 */
#include "game/ui/DrawnBoosterButton.h"

#include "content/abilities/Booster.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/HeadlessBoosterButton.h"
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

DrawnBoosterButton& DrawnBoosterButton::Create(engine::RectTransform& parent, engine::Vector2 position, HeadlessBoosterButton& choice)
{
    engine::RectTransform& rect = parent.CreateChild("BoosterButton_" + choice.TargetBooster().Id());
    rect.SetPivot({0.0f, 0.0f});
    rect.Place({0.0f, 0.0f}, {Size, Size}, position);
    engine::SceneObject& object = rect.GetSceneObject();
    auto& self = object.AddComponent<DrawnBoosterButton>();
    self._choice = &choice;
    self._rect = &rect;
    self._frame = &object.AddComponent<engine::UiImage>();
    self._button = &object.AddComponent<engine::UiButton>();

    engine::RectTransform& icon = rect.CreateChild("Icon");
    // The insets leave a 100 x 100 icon in the 132 x 132 button: 132 - 16 - 16.
    icon.Stretch(16.0f, 16.0f, 16.0f, 16.0f);
    self._icon = &icon.GetSceneObject().AddComponent<engine::UiImage>();
    self._icon->SetSprite(choice.TargetBooster().IngameIcon());
    // Taps pass through the icon to the frame, which shares its object with the button.
    self._icon->SetRaycastTarget(false);

    // The count sits over the icon's lower-right corner.
    engine::RectTransform& countRect = rect.CreateChild("Count");
    countRect.SetPivot({1.0f, 0.0f});
    // Anchor and pivot are both the lower-right corner, so the offset moves the square 4 units
    // inwards: it covers 76 to 128 across and 4 to 56 up.
    countRect.Place({1.0f, 0.0f}, {CountSize, CountSize}, {-4.0f, 4.0f});
    self._countFrame = &countRect.GetSceneObject().AddComponent<engine::UiImage>();
    self._countFrame->SetRaycastTarget(false);
    engine::RectTransform& label = countRect.CreateChild("Label");
    label.Stretch();
    self._count = &AddOutlinedText(label, 36.0f);

    // The handler holds the headless button by reference, so that button must outlive this
    // subscription.
    self._subscriptions += self._button->Clicked.Subscribe([&choice] { choice.Press(); });
    // Paints once now, so the right look and count are there before the first update.
    self.ShowState();
    return self;
}

void DrawnBoosterButton::OnUpdate()
{
    ShowState();
}

void DrawnBoosterButton::ShowState()
{
    // Readiness is tested first: a button that is selected but not ready still shows as Locked.
    if (!_choice->IsReady()) {
        _look = Look::Locked;
    } else {
        _look = _choice->IsSelected() ? Look::Selected : Look::Ready;
    }
    const bool locked = _look == Look::Locked;
    _button->SetInteractable(!locked);
    _frame->SetColor(locked ? LockedFrame : _look == Look::Selected ? SelectedFrame : ReadyFrame);
    _icon->SetColor(locked ? LockedTint : NormalTint);
    _countFrame->SetColor(CountBackground);
    _count->SetColor(locked ? LockedTint : NormalTint);
    _count->SetText(std::to_string(_choice->Count()));
}

} // namespace gridhold
