/*
 * Hands the map object to the shared arrow logic as a plain target; the arrow is placed once.
 */
#include "game/input/MapObjectSelector.h"

#include "game/map/MapObject.h"

namespace gridhold {

void MapObjectSelector::Show(MapObject& mapObject)
{
    ShowOver(mapObject);
}

} // namespace gridhold
