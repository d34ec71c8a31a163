/*
 * Builds a real-time tween that moves an element vertically and hands its handle to the caller.
 */
#include "game/ui/SlideTween.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace gridhold {

engine::TweenHandle SlideAnchoredY(engine::TweenManager& tweens, const void* target, engine::RectTransform& rect, float to,
                                   float duration)
{
    // Read once at the start and written back at each step; `rect` is captured by reference, so it
    // must outlive the tween.
    const float x = rect.GetAnchoredPosition().x;
    return tweens
        .To(target, rect.GetAnchoredPosition().y, to, duration,
            [&rect, x](float y) {
                rect.SetAnchoredPosition({x, y});
            })
        .SetIgnoreTimeScale();
}

} // namespace gridhold
