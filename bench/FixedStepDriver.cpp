/*
 * Advances the units registry once in every fixed update.
 */
#include "FixedStepDriver.h"

#include "game/level/UnitsManager.h"

namespace gridhold::bench {

void FixedStepDriver::OnFixedUpdate()
{
    _units->Process();
}

} // namespace gridhold::bench
