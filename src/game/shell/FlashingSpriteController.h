#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// Blends a sprite between two colours, one second each way, while shown (the air-strike target
// marker); hiding fades it out in game time and then deactivates the object.
class FlashingSpriteController : public engine::Component {
public:
    static constexpr float BlendSeconds = 1.0f;
    // Alpha lost per second of game time while hiding.
    static constexpr float HideSpeed = 1.0f;

    explicit FlashingSpriteController(engine::SpriteRenderer& sprite, engine::Color colorA = {0.0f, 0.0f, 0.0f, 1.0f},
                                      engine::Color colorB = {1.0f, 1.0f, 1.0f, 1.0f})
        : _sprite(&sprite), _colorA(colorA), _colorB(colorB)
    {
    }

    void Hide();

protected:
    // Showing is activating the object.
    void OnEnable() override;

private:
    engine::Routine Blend();
    engine::Routine FadeOut();

    engine::SpriteRenderer* _sprite;
    engine::Color _colorA;
    engine::Color _colorB;
    engine::RoutineId _routine = 0;
};

} // namespace gridhold
