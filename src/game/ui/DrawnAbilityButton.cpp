/*
 * Draws an ability button whose logic lives in a HeadlessAbilityButton. Presses go one way, from
 * the engine button to the choice, while the look comes back by polling: OnUpdate calls ShowState,
 * which reads the choice and the timer and recolours the frame and icons. The choice and the timer
 * are held by pointer, not owned, so both must outlive this component.
 */
#include "game/ui/DrawnAbilityButton.h"

#include "content/abilities/Ability.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/abilities/AbilityTimer.h"
#include "game/ui/HeadlessAbilityButton.h"

namespace gridhold {

namespace {

constexpr engine::Color IdleFrame {0.12f, 0.16f, 0.22f, 0.85f};
constexpr engine::Color ReadyFrame {0.20f, 0.55f, 0.30f, 0.95f};
constexpr engine::Color SelectedFrame {0.95f, 0.66f, 0.16f, 0.95f};
constexpr engine::Color DisabledFrame {0.25f, 0.25f, 0.27f, 0.7f};
// The empty part of a recharging icon is a dark shadow of it.
constexpr engine::Color BackTint {0.3f, 0.3f, 0.35f, 0.45f};
constexpr engine::Color IconTint {1.0f, 1.0f, 1.0f, 1.0f};
constexpr float IconInset = 18.0f;

engine::UiImage& AddIcon(engine::RectTransform& parent, const char* name, const std::string& sprite)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.Stretch(IconInset, IconInset, IconInset, IconInset);
    auto& image = rect.GetSceneObject().AddComponent<engine::UiImage>();
    image.SetSprite(sprite);
    // The icon lies over the button and must not catch the taps meant for it.
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

DrawnAbilityButton& DrawnAbilityButton::Create(engine::RectTransform& parent, engine::Vector2 position,
                                               HeadlessAbilityButton& choice, const AbilityTimer& timer)
{
    const Ability& ability = choice.TargetAbility();
    // Tutorials find the button by this name.
    engine::RectTransform& rect = parent.CreateChild("AbilityButton_" + ability.Id());
    // With the pivot at zero, the given position is a corner of the button and not its centre.
    rect.SetPivot({0.0f, 0.0f});
    rect.Place({0.0f, 0.0f}, {Size, Size}, position);
    engine::SceneObject& object = rect.GetSceneObject();
    auto& self = object.AddComponent<DrawnAbilityButton>();
    self._choice = &choice;
    self._timer = &timer;
    self._rect = &rect;
    self._frame = &object.AddComponent<engine::UiImage>();
    self._button = &object.AddComponent<engine::UiButton>();
    self._backIcon = &AddIcon(rect, "Background", ability.IngameBackgroundIcon());
    self._backIcon->SetColor(BackTint);
    self._icon = &AddIcon(rect, "Icon", ability.IngameForegroundIcon());
    self._icon->SetFilled(engine::UiImage::FillMethod::Vertical, engine::UiImage::FillOrigin::Bottom);
    // The press changes nothing drawn here; its effect appears when ShowState next runs.
    self._subscriptions += self._button->Clicked.Subscribe([&choice] { choice.Press(); });
    // Must come after every pointer above is set, since ShowState uses them all. It gives the
    // button its right look before the first update.
    self.ShowState();
    return self;
}

float DrawnAbilityButton::Fill() const
{
    return _icon->GetFillAmount();
}

void DrawnAbilityButton::OnUpdate()
{
    ShowState();
}

void DrawnAbilityButton::ShowState()
{
    // The order sets which state wins: a button that cannot be used looks disabled even when
    // selected, and a selected one hides whether it is ready.
    if (!_choice->IsInteractable()) {
        _look = Look::Disabled;
    } else if (_choice->IsSelected()) {
        _look = Look::Selected;
    } else {
        _look = _choice->IsReady() ? Look::Ready : Look::Idle;
    }
    // The engine button follows the look, so a disabled one takes no press.
    _button->SetInteractable(_look != Look::Disabled);
    switch (_look) {
    case Look::Idle: _frame->SetColor(IdleFrame); break;
    case Look::Ready: _frame->SetColor(ReadyFrame); break;
    case Look::Selected: _frame->SetColor(SelectedFrame); break;
    case Look::Disabled: _frame->SetColor(DisabledFrame); break;
    }
    // A disabled button shows no icon at all.
    _backIcon->GetSceneObject().SetActive(_look != Look::Disabled);
    _icon->GetSceneObject().SetActive(_look != Look::Disabled);
    _icon->SetColor(IconTint);
    // A ready ability is drawn full whatever the timer says. Otherwise, a progress of 0.4 fills
    // the lowest 40 percent of the icon and leaves the dark one showing above it.
    _icon->SetFillAmount(_choice->IsReady() ? 1.0f : _timer->Progress());
}

} // namespace gridhold
