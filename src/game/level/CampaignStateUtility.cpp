#include "game/level/CampaignStateUtility.h"

#include "engine/core/Log.h"
#include "game/level/CampaignGameContext.h"
#include "game/level/Game.h"
#include "game/progress/CampaignProgress.h"
#include "game/progress/ProgressManager.h"

namespace gridhold {

CampaignProgress* CampaignStateUtility::CurrentProgress()
{
    const auto context = Game::GetContext();
    if (context->GetCampaign() == nullptr) {
        engine::Log::Error("No campaign is selected to keep its state!");
        return nullptr;
    }
    return &ProgressManager::Instance().GetCampaignProgress(*context->GetCampaign(), context->GetCampaignMode());
}

bool CampaignStateUtility::GetBool(std::string_view key, bool defaultValue)
{
    const CampaignProgress* progress = CurrentProgress();
    return progress != nullptr ? progress->GetBool(key, defaultValue) : defaultValue;
}

void CampaignStateUtility::SetBool(std::string_view key, bool value)
{
    if (CampaignProgress* progress = CurrentProgress()) {
        progress->SetBool(key, value);
    }
}

int CampaignStateUtility::GetInt(std::string_view key, int defaultValue)
{
    const CampaignProgress* progress = CurrentProgress();
    return progress != nullptr ? progress->GetInt(key, defaultValue) : defaultValue;
}

void CampaignStateUtility::SetInt(std::string_view key, int value)
{
    if (CampaignProgress* progress = CurrentProgress()) {
        progress->SetInt(key, value);
    }
}

bool CampaignStateUtility::ProcessBool(std::string_view key, bool defaultValue)
{
    CampaignProgress* progress = CurrentProgress();
    if (progress == nullptr) {
        return defaultValue;
    }
    const bool value = progress->GetBool(key, defaultValue);
    if (value == defaultValue) {
        progress->SetBool(key, !defaultValue);
    }
    return value;
}

} // namespace gridhold
