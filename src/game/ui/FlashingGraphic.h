#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {
class UiGraphic;
}

namespace gridhold {

// Makes an image or a text on its object pulse between two colours, in real time so that it
// keeps pulsing while the game is paused. Each time it is enabled it starts again from the first
// colour, after an optional invisible wait.
class FlashingGraphic final : public engine::Component {
public:
    FlashingGraphic(engine::Color startColor, engine::Color endColor, float fadeTime = 1.0f, float showDelay = 0.0f);

    const engine::Color& CurrentColor() const { return _currentColor; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Apply(const engine::Color& color);

    engine::Color _startColor;
    engine::Color _endColor;
    float _fadeTime;
    float _showDelay;
    engine::UiGraphic* _target = nullptr;
    // Real time left before the first blend; the graphic is invisible until then.
    float _delayLeft = 0.0f;
    float _t = 0.0f;
    engine::Color _fromColor;
    engine::Color _toColor;
    engine::Color _currentColor;
};

} // namespace gridhold
