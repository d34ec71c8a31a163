/*
 * Answers look-ups of campaigns and levels by id or by scene name. Init derives two caches from
 * _campaigns: a map from id to campaign and one flat list of all their levels. GetCampaign and
 * GetLevelsForCampaign use the map, and the level and scene look-ups scan the list, whereas
 * GetCampaignForLevel walks _campaigns directly and works without Init. The caches hold plain
 * pointers, so Init has to run again after _campaigns changes.
 */
#include "content/levels/LevelSettings.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace gridhold {

void LevelSettings::Init()
{
    engine::Log::Info("Init level settings");
    // Clearing first keeps a repeated Init from appending the levels a second time.
    _campaignsCached.clear();
    _campaignLevelsInfo.clear();
    for (const CampaignInfo* campaign : _campaigns) {
        // With a duplicate id, emplace keeps the first campaign in the map, while the levels of
        // both still enter the flat list.
        _campaignsCached.emplace(campaign->Id(), campaign);
        _campaignLevelsInfo.insert(_campaignLevelsInfo.end(), campaign->Levels().begin(), campaign->Levels().end());
    }
}

const CampaignInfo* LevelSettings::GetCampaign(std::string_view campaignId) const
{
    const auto campaign = _campaignsCached.find(campaignId);
    if (campaign == _campaignsCached.end()) {
        engine::Log::Error("Campaign \"{0}\" is not configured", campaignId);
        return nullptr;
    }
    return campaign->second;
}

const std::vector<const CampaignLevel*>& LevelSettings::GetLevelsForCampaign(std::string_view campaignId) const
{
    // Static, so the returned reference stays valid after the call when the campaign is unknown.
    static const std::vector<const CampaignLevel*> none;
    const CampaignInfo* campaign = GetCampaign(campaignId);
    return campaign == nullptr ? none : campaign->Levels();
}

// Unlike GetCampaign, a miss here returns null without logging.
const CampaignInfo* LevelSettings::GetCampaignForLevel(std::string_view levelId) const
{
    for (const CampaignInfo* campaign : _campaigns) {
        const auto& levels = campaign->Levels();
        if (std::any_of(levels.begin(), levels.end(), [&](const CampaignLevel* level) { return level->Id() == levelId; })) {
            return campaign;
        }
    }
    return nullptr;
}

const CampaignLevel* LevelSettings::GetLevelInfoById(std::string_view levelId) const
{
    const auto level = std::find_if(_campaignLevelsInfo.begin(), _campaignLevelsInfo.end(),
                                    [&](const CampaignLevel* candidate) { return candidate->Id() == levelId; });
    return level == _campaignLevelsInfo.end() ? nullptr : *level;
}

const CampaignLevel* LevelSettings::GetLevelBySceneName(std::string_view sceneName) const
{
    const auto level = std::find_if(_campaignLevelsInfo.begin(), _campaignLevelsInfo.end(), [&](const CampaignLevel* candidate) {
        return candidate->SceneName() == sceneName || candidate->HeroicModeSceneName() == sceneName
               || candidate->IronModeSceneName() == sceneName;
    });
    return level == _campaignLevelsInfo.end() ? nullptr : *level;
}

// The mode is the outer loop, so a Normal match in a late level beats a Heroic match in an early
// one. Normal is also the fallback, so the result alone does not show whether the scene was found.
LevelMode LevelSettings::GetLevelModeBySceneName(std::string_view sceneName) const
{
    for (const LevelMode mode : {LevelMode::Normal, LevelMode::Heroic, LevelMode::Iron}) {
        const bool found = std::any_of(_campaignLevelsInfo.begin(), _campaignLevelsInfo.end(),
                                       [&](const CampaignLevel* level) { return level->GetSceneName(mode) == sceneName; });
        if (found) {
            return mode;
        }
    }
    return LevelMode::Normal;
}

} // namespace gridhold
