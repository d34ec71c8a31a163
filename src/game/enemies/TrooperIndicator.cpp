/*
 * Shows a share by scaling the inner node along x.
 */
#include "game/enemies/TrooperIndicator.h"

#include "engine/scene/Node.h"

namespace gridhold {

void TrooperIndicator::SetValue(float value)
{
    _inner->SetLocalScale({value, 1.0f, 1.0f});
}

} // namespace gridhold
