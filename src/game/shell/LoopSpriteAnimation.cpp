/*
 * Derives the frame from elapsed game time before adding this update's delta: at 60 fps with 4
 * sprites, 0.11 s gives 6 % 4 = 2.
 */
#include "game/shell/LoopSpriteAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace gridhold {

void LoopSpriteAnimation::OnUpdate()
{
    if (_sprites.empty() || _fps <= 0.0f) {
        return;
    }
    const auto frame = static_cast<std::size_t>(_elapsed * _fps) % _sprites.size();
    if (_sprite->GetSprite() != _sprites[frame]) {
        _sprite->SetSprite(_sprites[frame]);
    }
    _elapsed += GetTime().DeltaTime();
}

} // namespace gridhold
