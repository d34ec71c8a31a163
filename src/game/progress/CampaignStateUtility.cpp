/*
 * Forwards each call to the record given at construction after testing the pointer for null, so
 * the helper keeps no values of its own.
 */
#include "game/progress/CampaignStateUtility.h"

#include "game/progress/CampaignProgress.h"

namespace gridhold {

bool CampaignStateUtility::GetBool(std::string_view key, bool defaultValue) const
{
    return _progress != nullptr ? _progress->GetBool(key, defaultValue) : defaultValue;
}

void CampaignStateUtility::SetBool(std::string_view key, bool value)
{
    if (_progress != nullptr) {
        _progress->SetBool(key, value);
    }
}

int CampaignStateUtility::GetInt(std::string_view key, int defaultValue) const
{
    return _progress != nullptr ? _progress->GetInt(key, defaultValue) : defaultValue;
}

void CampaignStateUtility::SetInt(std::string_view key, int value)
{
    if (_progress != nullptr) {
        _progress->SetInt(key, value);
    }
}

bool CampaignStateUtility::ProcessBool(std::string_view key, bool defaultValue)
{
    if (_progress == nullptr) {
        return defaultValue;
    }
    const bool value = _progress->GetBool(key, defaultValue);
    // A missing key and a stored default look the same here, so storing the default again re-arms
    // the flag. With a default of true, the first call stores false and returns true; later calls
    // return false.
    if (value == defaultValue) {
        _progress->SetBool(key, !defaultValue);
    }
    return value;
}

} // namespace gridhold
