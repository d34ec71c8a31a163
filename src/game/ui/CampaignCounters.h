#pragma once

#include "content/Enums.h"

#include <string>

namespace gridhold {

class CampaignInfo;
class CampaignLevel;
class CampaignProgress;

// What a campaign record has won so far, as the campaign cards and the awards count it.
struct CampaignCounters {
    // Sum of the best Normal scores of the levels.
    int Stars = 0;
    // Levels with a Heroic or an Iron win.
    int Heroic = 0;
    int Iron = 0;
    int Levels = 0;

    static CampaignCounters Of(const CampaignInfo& campaign, CampaignProgress& record);
};

// Three marks, lit for each star won ("★★☆").
std::string StarMarks(int stars);
// A challenge's mark: a tick once won, a dash before.
std::string ChallengeMark(int score);

// The best score of a level in a mode over every difficulty (0 when never won).
int BestScore(CampaignProgress& record, const CampaignLevel& level, LevelMode mode);

} // namespace gridhold
