#pragma once

#include "engine/scene/Component.h"

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// The flash of a bomb: each time it is activated it jumps to its parent's origin, fades from
// opaque to clear in game time and deactivates itself.
class BombFlashEffect : public engine::Component {
public:
    static constexpr float DefaultFadeTime = 2.0f;

    explicit BombFlashEffect(engine::SpriteRenderer& sprite, float fadeTime = DefaultFadeTime) : _sprite(&sprite), _fadeTime(fadeTime) {}

protected:
    void OnEnable() override;

private:
    engine::Routine Flash();

    engine::SpriteRenderer* _sprite;
    float _fadeTime;
};

} // namespace gridhold
