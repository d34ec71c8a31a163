#pragma once

#include "content/Enums.h"
#include "game/world/GameContext.h"
#include "game/world/GameMode.h"
#include "game/world/ProgressEnums.h"

namespace gridhold {

class CampaignInfo;
class CampaignLevel;
class Side;

// The player's current choice of campaign, level, modes and difficulty. The menus fill it in
// before they load a level; the level reads it.
class CampaignGameContext : public GameContext {
public:
    // Every other choice starts at its default.
    explicit CampaignGameContext(const CampaignInfo* campaign) : _campaignInfo(campaign) {}

    const CampaignInfo* GetCampaign() const { return _campaignInfo; }
    void SetCampaign(const CampaignInfo* campaign) { _campaignInfo = campaign; }
    const CampaignLevel* GetLevel() const { return _level; }
    void SetLevel(const CampaignLevel* level) { _level = level; }
    LevelMode GetLevelMode() const { return _levelMode; }
    void SetLevelMode(LevelMode levelMode) { _levelMode = levelMode; }
    GameMode GetGameMode() const { return _gameMode; }
    void SetGameMode(GameMode gameMode) { _gameMode = gameMode; }
    CampaignMode GetCampaignMode() const { return _campaignMode; }
    void SetCampaignMode(CampaignMode campaignMode) { _campaignMode = campaignMode; }
    DifficultyLevel GetDifficultyLevel() const { return _difficultyLevel; }
    void SetDifficultyLevel(DifficultyLevel difficultyLevel) { _difficultyLevel = difficultyLevel; }

    // The player's side: the campaign's target side, or null without a campaign.
    const Side* GetSide() const;

private:
    const CampaignInfo* _campaignInfo;
    const CampaignLevel* _level = nullptr;
    LevelMode _levelMode = LevelMode::Normal;
    GameMode _gameMode = GameMode::Campaign;
    CampaignMode _campaignMode = CampaignMode::Normal;
    DifficultyLevel _difficultyLevel = DifficultyLevel::Easy;
};

} // namespace gridhold
