#include "game/progress/ProgressManager.h"

#include "game/level/CampaignGameContext.h"
#include "game/level/Game.h"

#include "content/levels/CampaignInfo.h"

#include "engine/core/Log.h"

#include <exception>

namespace gridhold {

using engine::Log;

namespace {

ProgressManager* s_registered = nullptr;

} // namespace

ProgressManager& ProgressManager::Instance()
{
    if (s_registered == nullptr) {
        // Lives to the end of the process, like the save it owns.
        static std::unique_ptr<ProgressManager> created;
        created = std::make_unique<ProgressManager>();
    }
    return *s_registered;
}

ProgressManager::ProgressManager()
{
    s_registered = this;
    try {
        Init();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    if (_progress == nullptr) {
        // Play goes on with a progress that only lives in memory rather than not at all.
        _progress = std::make_unique<PlayerProgress>("Slot_1");
    }
    Log::Info("Awake progress");
}

ProgressManager::~ProgressManager()
{
    if (s_registered == this) {
        s_registered = nullptr;
    }
}

void ProgressManager::Init()
{
    _progress = PlayerProgress::Load("");
    _progress->Validate();
}

CampaignProgress* ProgressManager::GetCampaignProgress()
{
    const auto context = Game::GetContext();
    if (context->GetCampaign() == nullptr) {
        Log::Error("No campaign is selected!");
        return nullptr;
    }
    return &GetCampaignProgress(*context->GetCampaign(), context->GetCampaignMode());
}

CampaignProgress& ProgressManager::GetCampaignProgress(const CampaignInfo& campaign, CampaignMode campaignMode)
{
    auto found = _progress->CampaignProgresses.find(campaign.Id());
    if (found == _progress->CampaignProgresses.end()) {
        // A campaign the progress was not set up for gets its records the way start-up gives them.
        found = _progress->CampaignProgresses.emplace(campaign.Id(), SideProgress(campaign.Id(), campaign.Id())).first;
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
