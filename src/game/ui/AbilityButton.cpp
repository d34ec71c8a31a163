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
constexpr engine::Color DisabledFrame {0.25f, 0.25f, 0.27f, 0.7f};
// The empty part of a recharging icon is a dark shadow of it.
constexpr engine::Color BackTint {0.3f, 0.3f, 0.35f, 0.45f};
// Margin on each side of the icon: a 144-unit button leaves it 144 - 2 * 18 = 108 units.
constexpr float IconInset = 18.0f;

} // namespace

AbilityButton& AbilityButton::Create(engine::RectTransform& parent, engine::Vector2 position, const Ability& ability,
                                     AbilityTimer& timer)
{
    // Tutorials find the button by this name.
    auto& self = Build<AbilityButton>(parent, "AbilityButton_" + ability.Id(), Size, position);
    self._ability = &ability;
    self._timer = &timer;
    self._backIcon = &self.AddIcon("Background", IconInset, IconInset, IconInset, IconInset);
    self._backIcon->SetSprite(ability.IngameBackgroundIcon());
    self._backIcon->SetColor(BackTint);
    self._icon = &self.AddIcon("Icon", IconInset, IconInset, IconInset, IconInset);
    self._icon->SetSprite(ability.IngameForegroundIcon());
    self._icon->SetFilled(engine::UiImage::FillMethod::Vertical, engine::UiImage::FillOrigin::Bottom);
    self._subscriptions += self.Button().Clicked.Subscribe([&self] { self.Click(); });
    self._subscriptions += timer.OnFinished.Subscribe([&self] { self.SetReady(true); });
    self._subscriptions += timer.OnReset.Subscribe([&self] { self.SetReady(false); });
    self.SetReady(false);
    return self;
}

bool AbilityButton::IsEnabled() const
{
    return Button().IsInteractable();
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
    Button().SetInteractable(false);
    ShowState();
}

void AbilityButton::Enable()
{
    if (!Button().IsInteractable()) {
        Button().SetInteractable(true);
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
    if (!IsEnabled()) {
        _look = Look::Disabled;
    } else if (_isSelected) {
        _look = Look::Selected;
    } else {
        _look = _isReady ? Look::Ready : Look::Idle;
    }
    switch (_look) {
    case Look::Idle: Frame().SetColor(IdleFrame); break;
    case Look::Ready: Frame().SetColor(ReadyFrame); break;
    case Look::Selected: Frame().SetColor(SelectedFrame); break;
    case Look::Disabled: Frame().SetColor(DisabledFrame); break;
    }
    // A disabled button shows no icon at all.
    _backIcon->GetSceneObject().SetActive(_look != Look::Disabled);
    _icon->GetSceneObject().SetActive(_look != Look::Disabled);
}

} // namespace gridhold
