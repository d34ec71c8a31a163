#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace gridhold::engine {
class SpriteRenderer;
}

namespace gridhold {

// The small badge on a tower that shows its range bonuses: hidden without one, a first sprite
// for one bonus (high ground or a radar), a second for both.
class RangeEffectorIndicator : public engine::Component {
public:
    RangeEffectorIndicator(engine::SpriteRenderer& spriteRenderer, std::string levelOneSprite, std::string levelTwoSprite);

    void SetLevel(int modLevel);

private:
    engine::SpriteRenderer* _spriteRenderer;
    std::string _levelOneSprite;
    std::string _levelTwoSprite;
};

} // namespace gridhold
