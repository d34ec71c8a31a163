#pragma once

#include "content/Enums.h"
#include "content/levels/GameSettingsBase.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

class CampaignInfo;
class CampaignLevel;
class SurvivalLevel;

// What can be played: the campaigns in menu order and the survival levels. The look-ups work
// once Init has built the caches.
class LevelSettings final : public GameSettingsBase {
public:
    const std::vector<const CampaignInfo*>& Campaigns() const { return _campaigns; }
    const std::vector<const SurvivalLevel*>& SurvivalLevels() const { return _survivalLevels; }

    // Logs "Init level settings", rebuilds the caches.
    void Init() override;

    // Null (with an error in the log) for a campaign that is not configured.
    const CampaignInfo* GetCampaign(std::string_view campaignId) const;
    // Empty (with an error in the log) for a campaign that is not configured.
    const std::vector<const CampaignLevel*>& GetLevelsForCampaign(std::string_view campaignId) const;
    // The first campaign, in menu order, that has the level.
    const CampaignInfo* GetCampaignForLevel(std::string_view levelId) const;
    const CampaignLevel* GetLevelInfoById(std::string_view levelId) const;
    // The first level whose Normal, Heroic or Iron scene has the name.
    const CampaignLevel* GetLevelBySceneName(std::string_view sceneName) const;
    // Normal when no level has the scene.
    LevelMode GetLevelModeBySceneName(std::string_view sceneName) const;

private:
    friend class SettingsLoader;

    std::vector<const CampaignInfo*> _campaigns;
    std::vector<const SurvivalLevel*> _survivalLevels;
    std::map<std::string, const CampaignInfo*, std::less<>> _campaignsCached;
    std::vector<const CampaignLevel*> _campaignLevelsInfo;
};

} // namespace gridhold
