/*
 * Builds the action id that ties an ability to one tile.
 */
#include "content/abilities/Ability.h"

namespace gridhold {

std::string Ability::GetApplyActionId(std::string_view tileId) const
{
    // With the apply id "UseBomb" and the tile "3_4" this gives "UseBomb_3_4".
    return _applyActionId + "_" + std::string(tileId);
}

} // namespace gridhold
