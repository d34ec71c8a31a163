/*
 * Owns the one PlayerProgress and ties it to the application's life: construction loads and
 * validates it, and pausing or quitting saves it. Record lookups and resets work on that object in
 * memory and leave the writing to a later sync. The constructor leaves _progress non-null even
 * when loading throws a standard exception, and the other methods rely on that when they
 * dereference it.
 */
#include "game/progress/ProgressManager.h"

#include "content/levels/CampaignInfo.h"

#include "engine/core/Log.h"

#include <exception>

namespace gridhold {

using engine::Log;

ProgressManager::ProgressManager(const LevelSettings& settings, std::filesystem::path saveFile, SaveFileSystem& files)
{
    try {
        _progress = PlayerProgress::Load(settings, saveFile, files);
        // _progress is already set when Validate runs, so an exception there keeps the loaded
        // progress; a throwing Load is what leads to the fallback below.
        _progress->Validate();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (_progress == nullptr) {
        // Play goes on with a progress that only lives in memory rather than not at all.
        _progress = std::make_unique<PlayerProgress>("Slot_1", settings);
    }
    Log::Info("Awake progress");
}

ProgressManager::~ProgressManager() = default;

CampaignProgress* ProgressManager::GetCampaignProgress(const CampaignInfo* campaign, CampaignMode campaignMode)
{
    if (campaign == nullptr) {
        Log::Error("No campaign is selected!");
        return nullptr;
    }
    return &GetCampaignProgress(*campaign, campaignMode);
}

CampaignProgress& ProgressManager::GetCampaignProgress(const CampaignInfo& campaign, CampaignMode campaignMode)
{
    auto found = _progress->CampaignProgresses.find(campaign.Id());
    if (found == _progress->CampaignProgresses.end()) {
        // A campaign the progress was not set up for gets its records the way start-up gives them.
        found = _progress->CampaignProgresses.emplace(campaign.Id(), SideProgress(campaign.Id(), campaign.Id())).first;
        // Both modes are linked and filled, not just the one asked for, because this block is
        // skipped once the campaign has an entry.
        for (const CampaignMode mode : {CampaignMode::Normal, CampaignMode::Hardcore}) {
            CampaignProgress& record = found->second.Get(mode);
            record.SetPlayerProgress(_progress.get());
            PlayerProgress::ValidateCampaign(record);
        }
    }
    return found->second.Get(campaignMode);
}

void ProgressManager::ResetProgress()
{
    _progress->Reset();
}

void ProgressManager::StartNewCampaign(const CampaignInfo& campaign, CampaignMode campaignMode)
{
    _progress->StartNewCampaign(campaign, campaignMode);
    _progress->Validate();
}

void ProgressManager::OnApplicationPause(bool paused)
{
    if (paused) {
        Sync();
    }
}

void ProgressManager::OnApplicationQuit()
{
    Sync();
}

} // namespace gridhold
