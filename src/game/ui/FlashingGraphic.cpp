/*
 * Blends a graphic's colour in a straight line from one end to the other, then swaps the ends to
 * blend back. OnEnable resets the cycle, and OnUpdate either counts down the wait or advances the
 * blend. Every colour goes through Apply, which records it even when the object has no graphic.
 */
#include "game/ui/FlashingGraphic.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGraphic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gridhold {

// The fade time is kept at 0.01 or more because OnUpdate divides by it.
FlashingGraphic::FlashingGraphic(engine::Color startColor, engine::Color endColor, float fadeTime, float showDelay)
    : _startColor(startColor),
      _endColor(endColor),
      _fadeTime(std::max(fadeTime, 0.01f)),
      _showDelay(showDelay),
      _currentColor(startColor)
{}

void FlashingGraphic::OnCreate()
{
    _target = GetSceneObject().GetComponent<engine::UiGraphic>();
}

void FlashingGraphic::OnEnable()
{
    _t = 0.0f;
    _fromColor = _startColor;
    _toColor = _endColor;
    _delayLeft = _showDelay;
    if (_delayLeft > 0.0f) {
        engine::Color hidden = _startColor;
        hidden.a = 0.0f;
        Apply(hidden);
    } else {
        Apply(_startColor);
    }
}

void FlashingGraphic::OnUpdate()
{
    const float seconds = GetTime().UnscaledDeltaTime();
    if (_delayLeft > 0.0f) {
        _delayLeft -= seconds;
        // The frame that ends the wait does not blend; its surplus time is dropped.
        return;
    }
    // Capped so that the end colour is reached exactly: with a fade of 1 second, 0.9 plus a frame
    // of 0.25 gives 1, not 1.15.
    _t = std::min(_t + seconds / _fadeTime, 1.0f);
    Apply({std::lerp(_fromColor.r, _toColor.r, _t), std::lerp(_fromColor.g, _toColor.g, _t),
           std::lerp(_fromColor.b, _toColor.b, _t), std::lerp(_fromColor.a, _toColor.a, _t)});
    if (_t >= 1.0f) {
        _t = 0.0f;
        std::swap(_fromColor, _toColor);
    }
}

void FlashingGraphic::Apply(const engine::Color& color)
{
    _currentColor = color;
    if (_target != nullptr) {
        _target->SetColor(color);
    }
}

} // namespace gridhold
