/*
 * Builds a progression event from the level number and from the mode and difficulty the context
 * holds at the moment of the call. The public reports differ only in status and score, except that
 * a failure also touches the app statistics.
 */
#include "game/level/LevelAnalytics.h"

#include "content/Enums.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "game/app/AppStat.h"
#include "game/shell/IAnalytics.h"
#include "game/world/CampaignGameContext.h"

#include <fmt/format.h>

#include <string>

namespace gridhold {

void LevelAnalytics::ReportStart()
{
    Send(ProgressionStatus::Start, std::nullopt);
}

void LevelAnalytics::ReportCompletion(std::optional<int> score)
{
    Send(ProgressionStatus::Complete, score);
}

void LevelAnalytics::ReportFailure()
{
    Send(ProgressionStatus::Fail, std::nullopt);
    // ReportCompletion has no counterpart to this line, because LevelEnding::Victory stores the
    // victory result itself.
    _stats.SetLastResult(LevelResult::Failed);
}

void LevelAnalytics::Send(ProgressionStatus status, std::optional<int> score)
{
    const std::string progression = fmt::format("Level_{0}_{1}_{2}", _level.Number(), EnumName(_context.GetLevelMode()),
                                                EnumName(_context.GetDifficultyLevel()));
    _analytics.ProgressionEvent(status, _context.GetCampaign()->CampaignName(), progression, score);
}

} // namespace gridhold
