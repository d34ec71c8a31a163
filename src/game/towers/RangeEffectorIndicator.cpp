/*
 * Turns a number of range bonuses into the visibility and picture of a sprite renderer held by
 * plain pointer, which must outlive the indicator.
 */
#include "game/towers/RangeEffectorIndicator.h"

#include "engine/render/SpriteRenderer.h"

namespace gridhold {

RangeEffectorIndicator::RangeEffectorIndicator(engine::SpriteRenderer& spriteRenderer, std::string levelOneSprite,
                                               std::string levelTwoSprite)
    : _spriteRenderer(&spriteRenderer), _levelOneSprite(std::move(levelOneSprite)), _levelTwoSprite(std::move(levelTwoSprite))
{
}

void RangeEffectorIndicator::SetLevel(int modLevel)
{
    if (modLevel == 0) {
        _spriteRenderer->SetVisible(false);
        return;
    }
    // An earlier level 0 may have hidden the sprite.
    _spriteRenderer->SetVisible(true);
    // Values other than 0 and 1 all end here with the second sprite.
    _spriteRenderer->SetSprite(modLevel == 1 ? _levelOneSprite : _levelTwoSprite);
}

} // namespace gridhold
