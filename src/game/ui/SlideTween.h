#pragma once

#include "engine/tween/TweenHandle.h"

namespace gridhold::engine {
class RectTransform;
class TweenManager;
}

namespace gridhold {

// Slides an element's anchored y to `to` over `duration` seconds of real time (panels that come
// down from the top and go back up, during a pause too), keyed by `target`.
engine::TweenHandle SlideAnchoredY(engine::TweenManager& tweens, const void* target, engine::RectTransform& rect, float to,
                                   float duration);

} // namespace gridhold
