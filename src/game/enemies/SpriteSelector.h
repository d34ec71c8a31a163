#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// Shows one sprite of a list picked at random (a fallen trooper's pose).
class SpriteSelector : public engine::Component {
public:
    SpriteSelector(engine::SpriteRenderer& renderer, std::vector<std::string> sprites)
        : _spriteRenderer(&renderer), _sprites(std::move(sprites))
    {
    }

    void SelectRandom();

private:
    engine::SpriteRenderer* _spriteRenderer;
    std::vector<std::string> _sprites;
};

} // namespace gridhold
