/*
 * Looks the side up on each call, so it follows SetCampaign.
 */
#include "game/world/CampaignGameContext.h"

#include "content/levels/CampaignInfo.h"

namespace gridhold {

const Side* CampaignGameContext::GetSide() const
{
    return _campaignInfo != nullptr ? _campaignInfo->TargetSide() : nullptr;
}

} // namespace gridhold
