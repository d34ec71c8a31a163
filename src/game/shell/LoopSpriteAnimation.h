#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// Plays a list of sprites in a loop at a fixed rate, in game time.
class LoopSpriteAnimation : public engine::Component {
public:
    static constexpr float DefaultFps = 60.0f;

    LoopSpriteAnimation(engine::SpriteRenderer& sprite, std::vector<std::string> sprites, float fps = DefaultFps)
        : _sprite(&sprite), _sprites(std::move(sprites)), _fps(fps)
    {
    }

protected:
    void OnEnable() override { _elapsed = 0.0f; }
    void OnUpdate() override;

private:
    engine::SpriteRenderer* _sprite;
    std::vector<std::string> _sprites;
    float _fps;
    float _elapsed = 0.0f;
};

} // namespace gridhold
