/*
 * Moves a popup between a hidden place above its parent and the middle, with _locked set from the
 * start of a slide until its tween completes. Show stores the record, fills the view and starts
 * SlideIn, which ends in ShowComplete. Hide slides back with the time and easing that were given
 * to Show, and deactivates the object at the end.
 */
#include "game/ui/UIPopup.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace gridhold {

void UIPopup::Show(std::shared_ptr<const PopupParameters> parameters, float animationTime, engine::Ease showEase,
                   engine::Ease hideEase, bool ignoreTimeScale)
{
    _locked = true;
    _parameters = std::move(parameters);
    // Needs the record to be stored already, since overrides read it through Parameters().
    ApplyParameters();
    _animationTime = animationTime;
    _showEase = showEase;
    _hideEase = hideEase;
    _ignoreTimeScale = ignoreTimeScale;
    GetSceneObject().SetActive(true);
    StartRoutine(SlideIn());
}

engine::Routine UIPopup::SlideIn()
{
    engine::RectTransform& rect = Rectangle();
    // Placed before the wait, so the frame that passes does not show the popup at its previous
    // position.
    rect.SetAnchoredPosition({0.0f, HiddenHeight()});
    co_await engine::NextFrame {};
    GetEngine()
        .GetTweens()
        .To(this, rect.GetAnchoredPosition().y, 0.0f, _animationTime,
            [&rect](float y) { rect.SetAnchoredPosition({0.0f, y}); })
        .SetEase(_showEase)
        .SetIgnoreTimeScale(_ignoreTimeScale)
        .OnComplete([this] { ShowComplete(); });
}

void UIPopup::ShowComplete()
{
    _locked = false;
    Shown.Raise(GetSceneObject().GetName());
}

void UIPopup::Hide()
{
    if (_locked) {
        return;
    }
    _locked = true;
    HideBegin.Raise();
    engine::RectTransform& rect = Rectangle();
    GetEngine()
        .GetTweens()
        .To(this, rect.GetAnchoredPosition().y, HiddenHeight(), _animationTime,
            [&rect](float y) { rect.SetAnchoredPosition({0.0f, y}); })
        .SetEase(_hideEase)
        .SetIgnoreTimeScale(_ignoreTimeScale)
        .OnComplete([this] {
            GetSceneObject().SetActive(false);
            _locked = false;
        });
    // The slide out no longer needs the record, so it is released at once: Parameters() is null
    // while the popup is still visible.
    _parameters.reset();
}

void UIPopup::HideInstantly()
{
    if (_locked) {
        return;
    }
    _locked = true;
    HideBegin.Raise();
    GetSceneObject().SetActive(false);
    _parameters.reset();
    _locked = false;
}

bool UIPopup::IsOpen() const
{
    return GetSceneObject().IsActiveSelf() && !_locked;
}

float UIPopup::HiddenHeight() const
{
    const engine::RectTransform& rect = Rectangle();
    const engine::RectTransform* parent = rect.GetParentRect();
    const float parentHeight = parent != nullptr ? parent->GetRect().Size().y : 0.0f;
    // For a popup 600 high in a parent 1080 high this is 540 + 300 = 840, which puts the lower
    // edge of a centred popup at 540, level with the parent's top.
    return parentHeight / 2.0f + rect.GetRect().Size().y / 2.0f;
}

} // namespace gridhold
