/*
 * Ties the content, texts, game context and progress together, building the progress manager on
 * its first request and not in the constructor.
 */
#include "game/app/AppServices.h"

#include "content/ContentDatabase.h"
#include "game/progress/PlayerProgress.h"
#include "game/world/CampaignGameContext.h"

#include <utility>

namespace gridhold {

// Only a pointer to the content is kept, so the database must outlive this object.
AppServices::AppServices(const ContentDatabase& content, std::filesystem::path dataFolder)
    : _content(&content), _dataFolder(std::move(dataFolder)), _game(content.GetLevelSettings())
{
    content.ApplyStringTables(_texts);
}

ProgressManager& AppServices::Progress()
{
    // The manager is not replaced once built, so references to it hold as long as this object.
    if (_progress == nullptr) {
        // Without a data folder the progress lives in memory only, never in the working folder.
        const std::filesystem::path saveFile = _dataFolder.empty() ? std::filesystem::path {} : _dataFolder / PlayerProgress::FileName;
        _progress = std::make_unique<ProgressManager>(_content->GetLevelSettings(), saveFile);
    }
    return *_progress;
}

CampaignProgress* AppServices::GetCampaignProgress(const CampaignGameContext& context)
{
    return Progress().GetCampaignProgress(context.GetCampaign(), context.GetCampaignMode());
}

} // namespace gridhold
