#pragma once

#include "game/progress/CampaignProgress.h"

#include <memory>
#include <string>

namespace gridhold {

// The two records of one campaign: the Normal and the Hardcore campaign mode. Records are held
// on the heap so that references handed out stay valid while the save record grows.
class SideProgress {
public:
    // Two empty records, filled by the save file reader.
    SideProgress();
    SideProgress(const std::string& id, const std::string& campaignId);

    CampaignProgress& Get(CampaignMode mode) const;

    std::unique_ptr<CampaignProgress> normalCampaignModeProgress;
    std::unique_ptr<CampaignProgress> hardcoreCampaignModeProgress;
};

} // namespace gridhold
