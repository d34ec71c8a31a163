/*
 * Keeps one endless bounce tween for the arrow's whole life and pauses or resumes it as the arrow
 * hides or shows. Showing also subscribes to the target's end, and Hide undoes both, so it serves
 * as the single way out.
 */
#include "game/input/TargetArrowSelector.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ITarget.h"

namespace gridhold {

// The height runs from 0 to 0.1 in 0.25 s and back again, a full bounce in half a second. It
// starts paused, since there is no target yet.
void TargetArrowSelector::InitInternal()
{
    engine::Node& arrow = *_internalSelector;
    _tween = GetEngine().GetTweens().To(this, 0.0f, _deltaY, _animationTime, [&arrow](float height) {
        arrow.SetLocalPosition({0.0f, height, 0.0f});
    });
    _tween.SetLoops(engine::TweenHandle::Forever, engine::LoopType::PingPong);
    _tween.Pause();
}

void TargetArrowSelector::ShowOver(ITarget& target)
{
    // Otherwise the old target's end would hide the arrow over the new one.
    if (_target != nullptr) {
        Hide();
    }
    _target = &target;
    _targetDisabled = target.Disabled().Subscribe([this](ITarget&) { Hide(); });
    CachedNode().SetPosition(target.GetNode().GetPosition());
    CachedSceneObject().SetActive(true);
    _internalSelector->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _tween.Resume();
}

void TargetArrowSelector::Hide()
{
    _targetDisabled.Reset();
    _target = nullptr;
    CachedSceneObject().SetActive(false);
    _tween.Pause();
}

// The tween never ends by itself and its callback holds a reference to the arrow node, so it must
// not outlive the selector.
void TargetArrowSelector::OnDestroy()
{
    GetEngine().GetTweens().Cancel(this);
}

} // namespace gridhold
