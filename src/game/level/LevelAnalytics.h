#pragma once

#include "game/shell/ProgressionStatus.h"

#include <optional>

namespace gridhold {

class AppStat;
class CampaignGameContext;
class CampaignLevel;
class IAnalytics;

// Tells analytics how the level goes (start, completion, failure), each event named after the
// campaign and the level with its mode and difficulty. A failure is also kept as the last
// result of the app statistics.
class LevelAnalytics {
public:
    LevelAnalytics(IAnalytics& analytics, AppStat& stats, const CampaignGameContext& context, const CampaignLevel& level)
        : _analytics(analytics), _stats(stats), _context(context), _level(level)
    {
    }

    void ReportStart();
    void ReportCompletion(std::optional<int> score = std::nullopt);
    // A lost level or an attempt given up from the pause menu.
    void ReportFailure();

private:
    void Send(ProgressionStatus status, std::optional<int> score);

    IAnalytics& _analytics;
    AppStat& _stats;
    const CampaignGameContext& _context;
    const CampaignLevel& _level;
};

} // namespace gridhold
