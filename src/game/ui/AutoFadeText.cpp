/*
 * Restarts an alpha tween from 0 to 1 on each enable, with this component as the tween's owner.
 */
#include "game/ui/AutoFadeText.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiText.h"

namespace gridhold {

void AutoFadeText::OnEnable()
{
    auto* text = GetSceneObject().GetComponent<engine::UiText>();
    if (text == nullptr) {
        return;
    }
    text->SetAlpha(0.0f);
    GetEngine().GetTweens().Cancel(this);
    GetEngine().GetTweens().To(this, 0.0f, 1.0f, _showTime, [text](float alpha) { text->SetAlpha(alpha); }).SetIgnoreTimeScale();
}

void AutoFadeText::OnDestroy()
{
    // The tween's callback holds a raw text pointer, so it must not run after this.
    GetEngine().GetTweens().Cancel(this);
}

} // namespace gridhold
