/*
 * Passes each popup request through the private Show, which fades the backdrop in, puts the popup
 * at the end of _shown and starts its slide. Manage connects a popup's events to the manager, so a
 * hide takes the popup off _shown and fades the backdrop out no matter who asked for it. Build has
 * to run first, because the canvas, the backdrop and the standard popups are null until then. The
 * scene's own popups are optional, and a request for one that was not set ends in a logged error.
 */
#include "game/ui/UIPopupManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/ui/UIDialogPopup.h"
#include "game/ui/UIMessagePopup.h"
#include "game/ui/UISelectionPopup.h"

#include <algorithm>

namespace gridhold {

UIPopupManager* UIPopupManager::Instance(engine::Engine& engine)
{
    auto* manager = engine.FindComponent<UIPopupManager>();
    if (manager == nullptr) {
        engine::Log::Error("No popup manager object in scene!");
    }
    return manager;
}

void UIPopupManager::Build(const engine::Localization& texts)
{
    _canvas = &GetSceneObject().AddComponent<engine::UiCanvas>();
    _canvas->SetLocalization(&texts);
    _canvas->SetSortOrder(SortOrder);
    engine::RectTransform& backdrop = _canvas->CreateChild("Backdrop");
    backdrop.Stretch();
    _backgroundTilt = &backdrop.GetSceneObject().AddComponent<engine::UiImage>();
    // The backdrop starts transparent and inactive; ShowTilt activates it, and the end of the fade
    // in HideTilt deactivates it again.
    _backgroundTilt->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    backdrop.GetSceneObject().SetActive(false);

    _dialogPopup = &UIDialogPopup::Create(*_canvas);
    Manage(*_dialogPopup);
    _messagePopup = &UIMessagePopup::Create(*_canvas);
    Manage(*_messagePopup);
    _selectionPopup = &UISelectionPopup::Create(*_canvas);
    Manage(*_selectionPopup);
}

void UIPopupManager::SetLevelDetailsPopup(UIPopup& popup)
{
    _levelDetailsPopup = &popup;
    Manage(popup);
}

void UIPopupManager::SetNewTowerPopups(UIPopup& single, UIPopup& both)
{
    _newSingleTowerPopup = &single;
    Manage(single);
    _newDoubleTowerPopup = &both;
    Manage(both);
}

// Call this once per popup: a second call would add a second pair of handlers, and PopupWasShown
// would then be raised twice for one showing. The handler keeps the popup's address, so the popup
// must live as long as the subscription.
void UIPopupManager::Manage(UIPopup& popup)
{
    // Listening to the popup itself also covers a popup closed by its own button, which does not
    // go through the manager.
    _subscriptions += popup.HideBegin.Subscribe([this, &popup] {
        std::erase(_shown, &popup);
        HideTilt();
    });
    _subscriptions += popup.Shown.Subscribe([this](const std::string& name) { PopupWasShown.Raise(name); });
    popup.GetSceneObject().SetActive(false);
}

void UIPopupManager::Show(UIPopup* popup, std::shared_ptr<const PopupParameters> parameters, bool managerEases)
{
    // Checked before the backdrop is touched, since a darkened screen without a popup would have
    // nothing to clear it.
    if (popup == nullptr) {
        engine::Log::Error("No such popup in this scene!");
        return;
    }
    ShowTilt();
    // Erasing first keeps each popup in the list once: with A and B listed, showing A again gives
    // B, A.
    std::erase(_shown, popup);
    _shown.push_back(popup);
    // The standard popups pass false and slide linearly; the scene's own popups use the two
    // configurable eases.
    const engine::Ease show = managerEases ? ShowAnimationType : engine::Ease::Linear;
    const engine::Ease hide = managerEases ? HideAnimationType : engine::Ease::Linear;
    // The final argument makes the slide ignore the time scale, as the backdrop's fade does, so
    // both keep pace when game time is slowed or stopped.
    popup->Show(std::move(parameters), AnimationTime, show, hide, true);
}

void UIPopupManager::ShowDialogPopup(std::string title, std::string question, std::function<void()> yes, std::function<void()> no)
{
    Show(_dialogPopup, std::make_shared<DialogParameters>(std::move(title), std::move(question), std::move(yes), std::move(no)), false);
}

void UIPopupManager::ShowMessagePopup(std::string title, std::string message)
{
    Show(_messagePopup, std::make_shared<MessagePopupParameters>(std::move(title), std::move(message)), false);
}

void UIPopupManager::ShowSelectPopup(std::string title, std::vector<SelectPopupItem> items)
{
    Show(_selectionPopup, std::make_shared<SelectionPopupParameters>(std::move(title), std::move(items)), false);
}

void UIPopupManager::ShowLevelDetailsPopup(const CampaignLevel& level)
{
    Show(_levelDetailsPopup, std::make_shared<LevelDetailsPopupParameters>(level), true);
}

void UIPopupManager::ShowNewTowerPopup(const Unit& unit)
{
    Show(_newSingleTowerPopup, std::make_shared<NewTowerPopupParameters>(unit), true);
}

void UIPopupManager::ShowNewTowersPopup(const Unit& first, const Unit& second)
{
    Show(_newDoubleTowerPopup, std::make_shared<NewTowerPopupParameters>(first, second), true);
}

void UIPopupManager::HideSelectionPopup(bool animate)
{
    if (animate) {
        _selectionPopup->Hide();
    } else {
        _selectionPopup->HideInstantly();
    }
}

// The HideBegin handler takes the popup off _shown during Hide(), so repeated calls work back
// through the open popups.
bool UIPopupManager::HideTopPopup()
{
    if (_shown.empty()) {
        return false;
    }
    // A popup still sliding in refuses to hide; the key press is spent on it all the same.
    _shown.back()->Hide();
    return true;
}

bool UIPopupManager::IsAnyPopupShown() const
{
    return !_shown.empty();
}

void UIPopupManager::ShowTilt()
{
    _backgroundTilt->GetSceneObject().SetActive(true);
    FadeBackdrop(0.0f, BackdropAlpha);
}

void UIPopupManager::HideTilt()
{
    // Starts from the current alpha, so an unfinished fade is continued without a jump: at 0.3 it
    // runs from 0.3 to 0.
    FadeBackdrop(_backgroundTilt->GetColor().a, 0.0f).OnComplete([image = _backgroundTilt] { image->GetSceneObject().SetActive(false); });
}

engine::TweenHandle& UIPopupManager::FadeBackdrop(float from, float to)
{
    engine::TweenManager& tweens = GetEngine().GetTweens();
    // Ends an earlier fade of this image. Otherwise two tweens would write the same alpha, and the
    // completion of a hide could deactivate a backdrop that ShowTilt has just turned on.
    tweens.Cancel(_backgroundTilt);
    const auto apply = [image = _backgroundTilt](float alpha) {
        engine::Color faded = image->GetColor();
        faded.a = alpha;
        image->SetColor(faded);
    };
    // Sets the starting alpha at once rather than waiting for the first tween step.
    apply(from);
    _backgroundTween = tweens.To(_backgroundTilt, from, to, AnimationTime, apply).SetIgnoreTimeScale();
    // Returns the stored handle by reference, so HideTilt can attach its completion to it.
    return _backgroundTween;
}

} // namespace gridhold
