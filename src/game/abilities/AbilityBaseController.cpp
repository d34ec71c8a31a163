/*
 * Lights the road in the ability's colour on selection and turns it off after despawn; without a
 * map, neither does anything.
 */
#include "game/abilities/AbilityBaseController.h"

#include "game/map/Map.h"

namespace gridhold {

void AbilityBaseController::AfterInit()
{
    HighlightRoad(true);
}

void AbilityBaseController::AfterDespawn()
{
    HighlightRoad(false);
}

void AbilityBaseController::HighlightRoad(bool highlight)
{
    if (_map != nullptr) {
        _map->HightlightTheRoad(highlight, _roadIndicatorColor);
    }
}

} // namespace gridhold
