/*
 * Holds an on/off state for a button and draws it as one of three looks. A click can only turn the
 * toggle on; turning it off takes a call of SetIsOn(false). A change to on is drawn, then reported
 * to the group, and last raised as OnToggleChanged.
 */
#include "game/ui/UIToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/shell/SoundManager.h"
#include "game/ui/UIToggleGroup.h"

#include <utility>

namespace gridhold {

void UIToggle::SetView(engine::UiImage* image, Look off, Look on, Look disabled)
{
    _image = image;
    _off = std::move(off);
    _on = std::move(on);
    _disabled = std::move(disabled);
    UpdateView();
}

void UIToggle::SetToggleGroup(UIToggleGroup* group)
{
    // Leaves the old group before joining the next, so the toggle is registered with one group at
    // a time; null just leaves.
    if (_group != nullptr) {
        _group->RemoveToggle(*this);
    }
    _group = group;
    if (_group != nullptr) {
        _group->AddToggle(*this);
    }
}

void UIToggle::OnCreate()
{
    _click = Button().Clicked.Subscribe([this] { ProcessClick(); });
    UpdateView();
}

void UIToggle::OnDestroy()
{
    // Leaves the group, so that it does not go on handling a destroyed toggle.
    SetToggleGroup(nullptr);
}

void UIToggle::ProcessClick()
{
    if (_interactable) {
        SetIsOn(true);
        SoundManager::Instance(GetEngine()).PlayButtonClick();
    } else {
        PlayRefusedSound();
    }
}

void UIToggle::SetIsOn(bool value)
{
    if (!_interactable || value == _isOn) {
        return;
    }
    // Stored before the group and the listeners are told, so a call they make back with the same
    // value returns at the check above.
    _isOn = value;
    UpdateView();
    OnToggleChanged.Raise(value, *this);
}

void UIToggle::SetInteractable(bool interactable)
{
    if (interactable == _interactable) {
        return;
    }
    _interactable = interactable;
    Apply(interactable ? _off : _disabled);
    if (!interactable && _group != nullptr) {
        _group->ProcessInteractableDisabling(*this);
    }
}

void UIToggle::UpdateView()
{
    if (!_interactable) {
        // Combines the disabled colour with the size of the off look.
        Apply({_disabled.Color, _off.Size});
        return;
    }
    if (_isOn) {
        Apply(_on);
        // Runs at each redraw of a toggle that is on, so SetView reports it to the group again.
        if (_group != nullptr) {
            _group->ProcessToggle(*this);
        }
        return;
    }
    Apply(_off);
}

void UIToggle::Apply(const Look& look)
{
    if (_image != nullptr) {
        _image->SetColor(look.Color);
    }
    // A look without a size keeps the size that was applied last.
    if (look.Size) {
        Rectangle().SetSizeDelta(*look.Size);
    }
}

} // namespace gridhold
