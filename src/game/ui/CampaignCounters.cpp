/*
 * Turns best scores into campaign totals and into the marks that show them; a level without a
 * record counts as 0.
 */
#include "game/ui/CampaignCounters.h"

#include "content/levels/CampaignInfo.h"
#include "game/progress/CampaignProgress.h"

namespace gridhold {

std::string StarMarks(int stars)
{
    std::string marks;
    for (int star = 0; star < 3; ++star) {
        // With 2 stars, marks 0 and 1 are filled and mark 2 is hollow. Values above 3 still give
        // three marks.
        marks += star < stars ? "\u2605" : "\u2606";
    }
    return marks;
}

std::string ChallengeMark(int score)
{
    return score > 0 ? "\u2714" : "\u2013";
}

int BestScore(CampaignProgress& record, const CampaignLevel& level, LevelMode mode)
{
    const CampaignLevelConfig* config = record.GetLevelConfig(level);
    return config != nullptr ? config->GetBestLevelScore(mode) : 0;
}

CampaignCounters CampaignCounters::Of(const CampaignInfo& campaign, CampaignProgress& record)
{
    CampaignCounters counters;
    for (const CampaignLevel* level : campaign.Levels()) {
        // Normal adds the score itself; a challenge adds one per level won, whatever its score.
        counters.Stars += BestScore(record, *level, LevelMode::Normal);
        counters.Heroic += BestScore(record, *level, LevelMode::Heroic) > 0 ? 1 : 0;
        counters.Iron += BestScore(record, *level, LevelMode::Iron) > 0 ? 1 : 0;
        ++counters.Levels;
    }
    return counters;
}

} // namespace gridhold
