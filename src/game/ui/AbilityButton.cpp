/*
 * Builds an ability's button out of a frame, a dark back icon and a filling front icon, and keeps
 * its colours in step with its state. Clicks and timer events arrive through subscriptions made in
 * Create; the timer's events and the outside calls change the ready, selected and interactable
 * states. ShowState then turns those states into one look, while OnUpdate moves only the fill
 * between the events.
 */
#include "game/ui/AbilityButton.h"

#include "content/abilities/Ability.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/abilities/AbilityTimer.h"
#include "game/shell/SoundManager.h"

namespace gridhold {

namespace {

constexpr engine::Color IdleFrame {0.12f, 0.16f, 0.22f, 0.85f};
constexpr engine::Color ReadyFrame {0.20f, 0.55f, 0.30f, 0.95f};
constexpr engine::Color SelectedFrame {0.95f, 0.66f, 0.16f, 0.95f};
constexpr engine::Color DisabledFrame {0.25f, 0.25f, 0.27f, 0.7f};
// The empty part of a recharging icon is a dark shadow of it.
constexpr engine::Color BackTint {0.3f, 0.3f, 0.35f, 0.45f};
// Margin on each side of the icon: a 144-unit button leaves it 144 - 2 * 18 = 108 units.
constexpr float IconInset = 18.0f;

engine::UiImage& AddIcon(engine::RectTransform& parent, const char* name, const std::string& sprite)
{
    engine::RectTransform& rect = parent.CreateChild(name);
    rect.Stretch(IconInset, IconInset, IconInset, IconInset);
    auto& image = rect.GetSceneObject().AddComponent<engine::UiImage>();
    image.SetSprite(sprite);
    // The icons lie over the button's frame, so they must not catch the taps meant for it.
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

AbilityButton& AbilityButton::Create(engine::RectTransform& parent, engine::Vector2 position, const Ability& ability,
                                     AbilityTimer& timer)
{
    // Tutorials find the button by this name.
    engine::RectTransform& rect = parent.CreateChild("AbilityButton_" + ability.Id());
    rect.SetPivot({0.0f, 0.0f});
    rect.Place({0.0f, 0.0f}, {Size, Size}, position);
    engine::SceneObject& object = rect.GetSceneObject();
    auto& self = object.AddComponent<AbilityButton>();
    self._ability = &ability;
    self._timer = &timer;
    self._rect = &rect;
    self._frame = &object.AddComponent<engine::UiImage>();
    self._button = &object.AddComponent<engine::UiButton>();
    self._backIcon = &AddIcon(rect, "Background", ability.IngameBackgroundIcon());
    self._backIcon->SetColor(BackTint);
    self._icon = &AddIcon(rect, "Icon", ability.IngameForegroundIcon());
    self._icon->SetFilled(engine::UiImage::FillMethod::Vertical, engine::UiImage::FillOrigin::Bottom);
    // The handlers hold a reference to the component, so their subscriptions are kept in the
    // component itself.
    self._subscriptions += self._button->Clicked.Subscribe([&self] { self.Click(); });
    self._subscriptions += timer.OnFinished.Subscribe([&self] { self.SetReady(true); });
    self._subscriptions += timer.OnReset.Subscribe([&self] { self.SetReady(false); });
    // Comes last because it reaches ShowState, which uses the button, the frame and both icons.
    self.SetReady(false);
    return self;
}

bool AbilityButton::IsEnabled() const
{
    return _button->IsInteractable();
}

void AbilityButton::Click()
{
    if (_isReady) {
        SoundManager::Instance(GetEngine()).PlayButtonClick();
    }
    OnClickEvent.Raise(*this, *_ability);
}

void AbilityButton::SetReady(bool ready)
{
    _isReady = ready;
    // Just used (or enabled again): empty until the next frame shows the recharge.
    _icon->SetFillAmount(ready ? 1.0f : 0.0f);
    ShowState();
}

void AbilityButton::SetSelected(bool selected)
{
    _isSelected = selected;
    ShowState();
}

void AbilityButton::Disable()
{
    // The ready and selected flags are left alone; only the look changes.
    _button->SetInteractable(false);
    ShowState();
}

void AbilityButton::Enable()
{
    // Enabling a button that is already enabled changes nothing, so a ready one keeps its ready
    // state.
    if (!_button->IsInteractable()) {
        _button->SetInteractable(true);
        SetReady(false);
    }
}

float AbilityButton::Fill() const
{
    return _icon->GetFillAmount();
}

void AbilityButton::OnUpdate()
{
    // The recharge fills the icon frame by frame; the looks change only on the timer's events.
    if (!_isReady && _look != Look::Disabled) {
        _icon->SetFillAmount(_timer->Progress());
    }
}

void AbilityButton::ShowState()
{
    // Disabled wins over selected, and selected over ready or idle: a selected button that starts
    // recharging keeps the selected frame while its icon refills.
    if (!IsEnabled()) {
        _look = Look::Disabled;
    } else if (_isSelected) {
        _look = Look::Selected;
    } else {
        _look = _isReady ? Look::Ready : Look::Idle;
    }
    switch (_look) {
    case Look::Idle: _frame->SetColor(IdleFrame); break;
    case Look::Ready: _frame->SetColor(ReadyFrame); break;
    case Look::Selected: _frame->SetColor(SelectedFrame); break;
    case Look::Disabled: _frame->SetColor(DisabledFrame); break;
    }
    // A disabled button shows no icon at all.
    _backIcon->GetSceneObject().SetActive(_look != Look::Disabled);
    _icon->GetSceneObject().SetActive(_look != Look::Disabled);
}

} // namespace gridhold
