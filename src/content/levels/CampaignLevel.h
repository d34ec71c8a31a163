#pragma once

#include "content/Enums.h"
#include "content/levels/Level.h"

#include <optional>
#include <string>
#include <vector>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

class CurrencyInfo;
class Unit;

// A level of a campaign: its scenes, lives and money per level mode, the Heroic and Iron rules,
// and the coin and research-point rewards. All operations are pure.
class CampaignLevel final : public Level {
public:
    const CurrencyInfo* RewardCurrency() const { return _rewardCurrency; }
    // Research points of a full (3-star) Normal result.
    int NormalReserchPointsReward() const { return _normalReserchPointsReward; }
    int Reward() const { return _reward; }
    int EasyRewardBonus() const { return _easyRewardBonus; }
    int NormalRewardBonus() const { return _normalRewardBonus; }
    int HardRewardBonus() const { return _hardRewardBonus; }
    int TwoStarsBonus() const { return _twoStarsBonus; }
    int ThreeStarsBonus() const { return _threeStarsBonus; }

    const std::string& HeroicModeSceneName() const { return _heroic.SceneName; }
    int HeroicStartFunds() const { return _heroic.StartFunds; }
    int HeroicResearchPointsReward() const { return _heroic.ResearchPointsReward; }
    int HeroicBonusReward() const { return _heroic.BonusReward; }
    bool HeroicCustomReward() const { return _heroic.CustomReward; }
    int HeroicCustomBaseReward() const { return _heroic.CustomBaseReward; }
    bool HeroicLifeRestriction() const { return _heroic.LifeRestriction; }
    int HeroicLifesCount() const { return _heroic.LifesCount; }
    bool HeroicTowerLevelRestriction() const { return _heroic.TowerLevelRestriction; }
    int HeroicMaxTowerLevel() const { return _heroic.MaxTowerLevel; }
    bool HeroicTowersRestriction() const { return _heroic.TowersRestriction; }
    const std::vector<const Unit*>& HeroicTowerRestrictions() const { return _heroic.TowerRestrictions; }
    const std::string& HeroicDescLocalizationKey() const { return _heroic.DescLocalizationKey; }
    const std::string& HeroicRulesLocalizationKey() const { return _heroic.RulesLocalizationKey; }

    const std::string& IronModeSceneName() const { return _iron.SceneName; }
    int IronStartFunds() const { return _iron.StartFunds; }
    int IronResearchPointsReward() const { return _iron.ResearchPointsReward; }
    int IronBonusReward() const { return _iron.BonusReward; }
    bool IronCustomReward() const { return _iron.CustomReward; }
    int IronCustomBaseReward() const { return _iron.CustomBaseReward; }
    bool IronLifeRestriction() const { return _iron.LifeRestriction; }
    int IronLifesCount() const { return _iron.LifesCount; }
    bool IronTowerLevelRestriction() const { return _iron.TowerLevelRestriction; }
    int IronMaxTowerLevel() const { return _iron.MaxTowerLevel; }
    bool IronTowersRestriction() const { return _iron.TowersRestriction; }
    const std::vector<const Unit*>& IronTowerRestrictions() const { return _iron.TowerRestrictions; }
    // Destroyed enemies pay no money in Iron mode.
    bool IronDisableIncomeFromDestroy() const { return _ironDisableIncomeFromDestroy; }
    bool IronDisableAbilities() const { return _ironDisableAbilities; }
    const std::string& IronDescLocalizationKey() const { return _iron.DescLocalizationKey; }
    const std::string& IronRulesLocalizationKey() const { return _iron.RulesLocalizationKey; }

    // Levels opened when this one is completed; also the links of the campaign map.
    const std::vector<const CampaignLevel*>& ChildLevels() const { return _childLevels; }

    const std::string& GetSceneName(LevelMode levelMode) const;
    int GetStartFunds(LevelMode levelMode) const;
    int GetLifesCount(LevelMode levelMode) const;
    // The towers the mode takes out of the placement menu; none unless its restriction is on.
    bool IsTowerRestricted(LevelMode levelMode, const Unit& unit) const;
    // The highest level a tower may reach in the mode, counted from 1; none unless its tower
    // level restriction is on.
    std::optional<int> GetMaxTowerLevel(LevelMode levelMode) const;
    int GetBaseReward(LevelMode levelMode) const;
    // The bonus of the difficulty, whatever the mode; Hardcore pays none.
    int GetDifficultyBonus(LevelMode levelMode, DifficultyLevel difficulty) const;
    int HealthBonus(int stars) const;
    int GetModeBonus(LevelMode levelMode, int stars) const;
    // The full research reward of the mode.
    int GetResearchPointReward(LevelMode levelMode) const;
    // Research points for improving the best score of the mode by scoreDelta stars.
    int GetResearchPointReward(LevelMode levelMode, int scoreDelta) const;

    std::string HeroicDescLocalized(const engine::Localization& localization) const;
    std::string HeroicRulesLocalized(const engine::Localization& localization) const;
    std::string IronDescLocalized(const engine::Localization& localization) const;
    std::string IronRulesLocalized(const engine::Localization& localization) const;

private:
    friend class LevelLoader;

    // What a Heroic or an Iron replay of the level changes.
    struct ModeRules {
        std::string SceneName;
        int StartFunds = 100;
        int ResearchPointsReward = 20;
        int BonusReward = 0;
        bool CustomReward = false;
        int CustomBaseReward = 10;
        bool LifeRestriction = false;
        int LifesCount = 0;
        bool TowerLevelRestriction = false;
        int MaxTowerLevel = 0;
        bool TowersRestriction = false;
        std::vector<const Unit*> TowerRestrictions;
        std::string DescLocalizationKey;
        std::string RulesLocalizationKey;
    };

    // The rules of a Heroic or an Iron replay; none for the Normal mode.
    const ModeRules* RulesOf(LevelMode levelMode) const;

    const CurrencyInfo* _rewardCurrency = nullptr;
    int _normalReserchPointsReward = 30;
    int _reward = 0;
    int _easyRewardBonus = 0;
    int _normalRewardBonus = 0;
    int _hardRewardBonus = 0;
    int _twoStarsBonus = 0;
    int _threeStarsBonus = 0;

    ModeRules _heroic {.BonusReward = 10};
    ModeRules _iron {.BonusReward = 20};
    bool _ironDisableIncomeFromDestroy = false;
    bool _ironDisableAbilities = false;

    std::vector<const CampaignLevel*> _childLevels;
};

} // namespace gridhold
