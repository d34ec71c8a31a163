/*
 * Puts a random sprite from a fixed list on the renderer, each pick independent of the last.
 */
#include "game/enemies/SpriteSelector.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace gridhold {

void SpriteSelector::SelectRandom()
{
    // An empty list leaves the current sprite.
    if (_sprites.empty()) {
        return;
    }
    const int index = GetEngine().GetRandom().Range(0, static_cast<int>(_sprites.size()));
    _spriteRenderer->SetSprite(_sprites[static_cast<std::size_t>(index)]);
}

} // namespace gridhold
