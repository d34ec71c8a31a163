/*
 * Turns the engine button's click into a chain of checks, from the lock to the scene load to the
 * input router, where the first refusal ends the click.
 */
#include "game/ui/UIBaseButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/input/InputRouter.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SoundManager.h"

#include <utility>

namespace gridhold {

void UIBaseButton::SetActionId(std::string actionId, bool respectGate)
{
    _actionId = std::move(actionId);
    _respectInputRouterGate = respectGate;
}

void UIBaseButton::OnCreate()
{
    _click = Button().Clicked.Subscribe([this] { OnPointerClick(); });
}

void UIBaseButton::OnPointerClick()
{
    if (IsLocked) {
        return;
    }
    if (const SceneLoader* loader = SceneLoader::Find(GetEngine()); loader != nullptr && loader->InProgress()) {
        PlaySFX();
        return;
    }
    if (_respectInputRouterGate && !InputRouter::Instance(GetEngine()).TryRoute(_actionId)) {
        return;
    }
    // The lock was read at the top, so a listener that sets IsLocked here stops later clicks but
    // not the sound and action of this one.
    OnClickEvent.Raise();
    PlaySFX();
    OnClickInner();
}

void UIBaseButton::PlaySFX()
{
    if (PlaySoundOnClick) {
        SoundManager::Instance(GetEngine()).PlayButtonClick();
    }
}

} // namespace gridhold
