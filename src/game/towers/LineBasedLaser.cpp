/*
 * Scrolls the beam's texture while it shows, wrapping below one length: 0.95 plus 0.1 becomes
 * 0.05.
 */
#include "game/towers/LineBasedLaser.h"

#include "engine/core/Time.h"

#include <cmath>

namespace gridhold {

void LineBasedLaser::OnUpdate()
{
    if (IsShown()) {
        _textureOffset = std::fmod(_textureOffset + _laserTexOffsetSpeed * GetTime().DeltaTime(), 1.0f);
    }
}

} // namespace gridhold
