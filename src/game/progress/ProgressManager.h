#pragma once

#include "game/progress/PlayerProgress.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace gridhold {

class CampaignInfo;
class LevelSettings;

// The application's owner of the player's progress. It loads and validates the save file when it
// is created, hands out the campaign and survival records, and writes the file on explicit saves
// and when the application pauses or quits (the application shell forwards those two moments).
class ProgressManager {
public:
    // Loads and validates the progress kept in `saveFile`, checked against the configuration.
    ProgressManager(const LevelSettings& settings, std::filesystem::path saveFile,
                    SaveFileSystem& files = SaveFileSystem::Native());
    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;
    ~ProgressManager();

    PlayerProgress& GetProgress() { return *_progress; }
    // The record of a game context's campaign in its campaign mode; null, with an error logged,
    // when the context has no campaign.
    CampaignProgress* GetCampaignProgress(const CampaignInfo* campaign, CampaignMode campaignMode);
    CampaignProgress& GetCampaignProgress(const CampaignInfo& campaign, CampaignMode campaignMode);
    SurvivalProgress& GetSurivalProgress() { return *_progress->SurvivalModeProgress; }

    bool GetBool(std::string_view key, bool defaultValue) const { return _progress->GetBool(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue) const { return _progress->GetInt(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const
    {
        return _progress->GetString(key, defaultValue);
    }
    void SetBool(std::string_view key, bool value) { _progress->SetBool(key, value); }
    void SetInt(std::string_view key, int value) { _progress->SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) { _progress->SetString(key, value); }
    void DeleteKey(std::string_view key) { _progress->DeleteKey(key); }

    // False, logged, when the progress did not reach the save file.
    bool Sync() { return _progress->Sync(); }
    // Fresh records for every campaign and the survival mode; global values stay. Not saved.
    void ResetProgress();
    // Replaces the record of the campaign in that mode with a fresh, validated one. Not saved.
    void StartNewCampaign(const CampaignInfo& campaign, CampaignMode campaignMode);

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

private:
    std::unique_ptr<PlayerProgress> _progress;
};

} // namespace gridhold
