/*
 * Creates a campaign's Normal and Hardcore records together, so that Get can dereference either
 * pointer without a null check.
 */
#include "game/progress/SideProgress.h"

namespace gridhold {

SideProgress::SideProgress()
    : normalCampaignModeProgress(std::make_unique<CampaignProgress>()),
      hardcoreCampaignModeProgress(std::make_unique<CampaignProgress>())
{
}

// The ids differ only by prefix: id "7" gives "NormalCampaign7" and "HardcoreCampaign7", each
// passed as first and third argument.
SideProgress::SideProgress(const std::string& id, const std::string& campaignId)
    : normalCampaignModeProgress(std::make_unique<CampaignProgress>("NormalCampaign" + id, campaignId, "NormalCampaign" + id)),
      hardcoreCampaignModeProgress(
          std::make_unique<CampaignProgress>("HardcoreCampaign" + id, campaignId, "HardcoreCampaign" + id))
{
}

CampaignProgress& SideProgress::Get(CampaignMode mode) const
{
    return mode == CampaignMode::Hardcore ? *hardcoreCampaignModeProgress : *normalCampaignModeProgress;
}

} // namespace gridhold
