/*
 * Builds a tip panel and fades it through its CanvasGroup with tweens. Build comes before showing
 * or hiding, which use its pointers, and ShowTip does nothing until SetTips has given both
 * sources. ShowTip and HideTip cancel the group's earlier tween first, so two fades never drive
 * the same alpha.
 */
#include "game/shell/UILoaderTip.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/shell/SimpleTipsRotation.h"

namespace gridhold {

void UILoaderTip::Build(engine::RectTransform& parent)
{
    _panel = &parent.CreateChild("Tip");
    _panel->Place({0.5f, 0.0f}, {1400.0f, 170.0f}, {0.0f, 60.0f});
    _panel->SetPivot({0.5f, 0.0f});
    _panel->GetSceneObject().AddComponent<engine::UiImage>().SetColor({0.05f, 0.07f, 0.1f, 0.85f});
    _group = &_panel->GetSceneObject().AddComponent<engine::CanvasGroup>();
    engine::RectTransform& label = _panel->CreateChild("Text");
    label.Stretch(40.0f, 20.0f, 40.0f, 20.0f);
    _text = &label.GetSceneObject().AddComponent<engine::UiText>();
    _text->SetFontSize(44.0f);
    _text->SetWrapping(true);
    _panel->GetSceneObject().SetActive(false);
}

void UILoaderTip::SetTips(SimpleTipsRotation* tips, const engine::Localization* texts)
{
    _tips = tips;
    _texts = texts;
}

void UILoaderTip::ShowTip()
{
    if (_tips == nullptr || _texts == nullptr) {
        return;
    }
    _panel->GetSceneObject().SetActive(true);
    _text->SetText(_tips->GetSimpleTip(*_texts));
    // Clears whatever alpha the last fade left, so the new text is not visible at once.
    _group->SetAlpha(0.0f);
    engine::TweenManager& tweens = GetEngine().GetTweens();
    tweens.Cancel(_group);
    tweens.To(_group, 0.0f, 1.0f, ShowAnimationTime, [group = _group](float alpha) { group->SetAlpha(alpha); })
        .SetDelay(ShowDelay)
        .SetIgnoreTimeScale();
}

void UILoaderTip::HideTip()
{
    // Also covers a ShowTip that returned early for lack of tips: the panel was never activated.
    if (!_panel->GetSceneObject().IsActiveSelf()) {
        return;
    }
    engine::TweenManager& tweens = GetEngine().GetTweens();
    tweens.Cancel(_group);
    // Starts from the current alpha, so a tip hidden halfway through its fade in goes from 0.5 to
    // 0 without a jump. The panel must stay active until the fade completes.
    tweens.To(_group, _group->GetAlpha(), 0.0f, HideAnimationTime, [group = _group](float alpha) { group->SetAlpha(alpha); })
        .SetIgnoreTimeScale()
        .OnComplete([panel = _panel] { panel->GetSceneObject().SetActive(false); });
}

void UILoaderTip::OnDestroy()
{
    if (_tips != nullptr) {
        _tips->SaveState();
    }
}

} // namespace gridhold
