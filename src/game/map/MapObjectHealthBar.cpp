/*
 * Shows health by scaling the inner node sideways: 0.25 gives quarter width.
 */
#include "game/map/MapObjectHealthBar.h"

#include "engine/scene/Node.h"

namespace gridhold {

void MapObjectHealthBar::SetHealth(float healthValue)
{
    _healthInner->SetLocalScale({healthValue, 1.0f, 1.0f});
}

} // namespace gridhold
