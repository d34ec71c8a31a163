/*
 * Makes a text bubble that grows from nothing, stays for a while and then deactivates itself. The
 * growth and the delay that follows it form one chain owned by the component, and _isLockShowed
 * stays set until that chain has ended.
 */
#include "game/ui/UIPopupTip.h"

#include "engine/scene/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/MenuWidgets.h"

namespace gridhold {

namespace mw = menu_widgets;

UIPopupTip& UIPopupTip::Create(engine::RectTransform& parent, engine::Vector2 position)
{
    engine::RectTransform& rect = mw::AddPanel(parent, "LockTip", {0.5f, 0.5f}, {640.0f, 120.0f}, position, {0.05f, 0.05f, 0.08f, 0.95f});
    // Keeps the bubble's image from taking taps meant for what lies under it.
    rect.GetSceneObject().GetComponent<engine::UiImage>()->SetRaycastTarget(false);
    auto& tip = rect.GetSceneObject().AddComponent<UIPopupTip>();
    tip._textLabel = &mw::AddLabel(rect, "Text", {0.5f, 0.5f}, {600.0f, 110.0f}, {}, 34.0f);
    rect.GetSceneObject().SetActive(false);
    return tip;
}

void UIPopupTip::Show()
{
    if (_isLockShowed) {
        return;
    }
    _isLockShowed = true;
    auto& rect = *GetSceneObject().GetComponent<engine::RectTransform>();
    // Shrunk before activation, so the bubble does not flash at its former size.
    rect.SetScale({0.0f, 0.0f});
    GetSceneObject().SetActive(true);
    engine::TweenManager& tweens = GetEngine().GetTweens();
    tweens.Cancel(this);
    // OutBack overshoots its target, so the scale passes 1 for a moment before it settles there.
    tweens.To(this, 0.0f, 1.0f, ScaleTime, [&rect](float scale) { rect.SetScale({scale, scale}); })
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, &tweens] {
            // The delay counts from the end of the growth, so a full showing lasts 0.2 + 3.0 = 3.2
            // seconds.
            tweens.DelayedCall(this, ShowSeconds, [this] {
                GetSceneObject().SetActive(false);
                _isLockShowed = false;
            });
        });
}

void UIPopupTip::HideInstantly()
{
    GetSceneObject().SetActive(false);
}

void UIPopupTip::SetText(const std::string& text)
{
    _textLabel->SetText(text);
}

bool UIPopupTip::IsShowing() const
{
    return GetSceneObject().IsActiveSelf();
}

} // namespace gridhold
