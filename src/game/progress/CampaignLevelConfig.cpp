/*
 * Looks up a mode's best score without creating a result for an unplayed mode.
 */
#include "game/progress/CampaignLevelConfig.h"

namespace gridhold {

int CampaignLevelConfig::GetBestLevelScore(LevelMode mode) const
{
    const auto found = Results.find(mode);
    return found != Results.end() ? found->second.GetBestScore() : 0;
}

} // namespace gridhold
