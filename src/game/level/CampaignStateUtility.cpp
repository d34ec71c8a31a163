/*
 * Looks up the current campaign's progress afresh on each call and forwards to it, keeping no
 * state of its own. With no campaign, reads give the caller's default and writes are dropped, so
 * callers need no check.
 */
#include "game/level/CampaignStateUtility.h"

#include "game/progress/CampaignProgress.h"
#include "game/progress/ProgressManager.h"

namespace gridhold {

CampaignProgress* CampaignStateUtility::CurrentProgress()
{
    return ProgressManager::Instance().GetCampaignProgress();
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

// With a default of false and nothing stored, the first call reads false, stores true and returns
// false; the next reads true, writes nothing and returns true. Without a campaign nothing is
// stored, so the default comes back each time. Use the same default for a key throughout: asking
// with true once true is stored would flip it back to false.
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
