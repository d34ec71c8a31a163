/*
 * Holds plain pointers to toggles in the order they joined and passes a change of one on to the
 * rest.
 */
#include "game/ui/UIToggleGroup.h"

#include "game/ui/UIToggle.h"

#include <algorithm>

namespace gridhold {

UIToggleGroup::~UIToggleGroup()
{
    for (UIToggle* toggle : _toggles) {
        toggle->ForgetGroup(*this);
    }
}

void UIToggleGroup::AddToggle(UIToggle& toggle)
{
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) {
        _toggles.push_back(&toggle);
    }
}

void UIToggleGroup::RemoveToggle(UIToggle& toggle)
{
    std::erase(_toggles, &toggle);
}

void UIToggleGroup::ProcessToggle(UIToggle& toggle)
{
    for (UIToggle* other : _toggles) {
        if (other != &toggle) {
            other->SetIsOn(false);
        }
    }
}

void UIToggleGroup::ProcessInteractableDisabling(UIToggle& toggle)
{
    // With A, B and C joined in that order and A disabled, B is switched on if interactable,
    // otherwise C; with neither, nothing changes.
    for (UIToggle* other : _toggles) {
        if (other != &toggle && other->Interactable()) {
            other->SetIsOn(true);
            return;
        }
    }
}

} // namespace gridhold
