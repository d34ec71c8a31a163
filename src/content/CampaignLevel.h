/*
 * Holds the configuration of one campaign level and answers questions about it per LevelMode and
 * DifficultyLevel. LevelLoader, a friend, writes the private fields; other code sees const getters
 * and the mode-aware methods that take the mode as an argument. Heroic and Iron have parallel sets
 * of fields, so a rule added to one usually needs a look at the other. Currency, units and child
 * levels are plain pointers to assets owned by the ContentDatabase, which has to outlive their
 * use.
 */
#pragma once

#include "content/Enums.h"
#include "content/Level.h"

#include <string>
#include <vector>

namespace gridhold {

// Forward declarations are enough here, since the class stores only pointers to these types.
class CurrencyInfo;
class Unit;

// A level of a campaign: its scenes, lives and money per level mode, the Heroic and Iron rules,
// and the coin and research-point rewards. All operations are pure.
class CampaignLevel final : public Level {
public:
    // Stays null until the reference is resolved, and remains null if the currency could not be
    // found, which content loaded for checking can contain.
    const CurrencyInfo* RewardCurrency() const { return _rewardCurrency; }
    // Research points of a full (3-star) Normal result.
    int NormalReserchPointsReward() const { return _normalReserchPointsReward; }
    int Reward() const { return _reward; }
    // Easy, Normal and Hard each have a stored bonus; DifficultyLevel::Hardcore has no field.
    int EasyRewardBonus() const { return _easyRewardBonus; }
    int NormalRewardBonus() const { return _normalRewardBonus; }
    int HardRewardBonus() const { return _hardRewardBonus; }
    // Stored bonuses exist for two and three stars, with no field for one star.
    int TwoStarsBonus() const { return _twoStarsBonus; }
    int ThreeStarsBonus() const { return _threeStarsBonus; }

    const std::string& HeroicModeSceneName() const { return _heroicModeSceneName; }
    int HeroicStartFunds() const { return _heroicStartFunds; }
    int HeroicResearchPointsReward() const { return _heroicResearchPointsReward; }
    int HeroicBonusReward() const { return _heroicBonusReward; }
    // The flag and the custom amount are separate: the amount defaults to 10 even while the flag
    // is false, so a non-zero amount does not show that a custom reward is in use.
    bool HeroicCustomReward() const { return _heroicCustomReward; }
    int HeroicCustomBaseReward() const { return _heroicCustomBaseReward; }
    // Kept apart from the count, so a count of 0 does not by itself tell whether the restriction
    // is on. The tower level and tower list restrictions are paired with a flag in the same way.
    bool HeroicLifeRestriction() const { return _heroicLifeRestriction; }
    int HeroicLifesCount() const { return _heroicLifesCount; }
    bool HeroicTowerLevelRestriction() const { return _heroicTowerLevelRestriction; }
    int HeroicMaxTowerLevel() const { return _heroicMaxTowerLevel; }
    bool HeroicTowersRestriction() const { return _heroicTowersRestriction; }
    const std::vector<const Unit*>& HeroicTowerRestrictions() const { return _heroicTowerRestrictions; }
    const std::string& HeroicDescLocalizationKey() const { return _heroicDescLocalizationKey; }
    const std::string& HeroicRulesLocalizationKey() const { return _heroicRulesLocalizationKey; }

    const std::string& IronModeSceneName() const { return _ironModeSceneName; }
    int IronStartFunds() const { return _ironStartFunds; }
    int IronResearchPointsReward() const { return _ironResearchPointsReward; }
    int IronBonusReward() const { return _ironBonusReward; }
    bool IronCustomReward() const { return _ironCustomReward; }
    int IronCustomBaseReward() const { return _ironCustomBaseReward; }
    bool IronLifeRestriction() const { return _ironLifeRestriction; }
    int IronLifesCount() const { return _ironLifesCount; }
    bool IronTowerLevelRestriction() const { return _ironTowerLevelRestriction; }
    int IronMaxTowerLevel() const { return _ironMaxTowerLevel; }
    bool IronTowersRestriction() const { return _ironTowersRestriction; }
    const std::vector<const Unit*>& IronTowerRestrictions() const { return _ironTowerRestrictions; }
    // Destroyed enemies pay no money in Iron mode.
    bool IronDisableIncomeFromDestroy() const { return _ironDisableIncomeFromDestroy; }
    // This switch and the income switch above exist for Iron alone; Heroic has no counterpart.
    bool IronDisableAbilities() const { return _ironDisableAbilities; }
    const std::string& IronDescLocalizationKey() const { return _ironDescLocalizationKey; }
    const std::string& IronRulesLocalizationKey() const { return _ironRulesLocalizationKey; }

    // Levels opened when this one is completed; also the links of the campaign map.
    const std::vector<const CampaignLevel*>& ChildLevels() const { return _childLevels; }

    // Returns a reference rather than a copy, so do not keep it longer than the level.
    const std::string& GetSceneName(LevelMode levelMode) const;
    int GetStartFunds(LevelMode levelMode) const;
    int GetLifesCount(LevelMode levelMode) const;
    int GetBaseReward(LevelMode levelMode) const;
    // The bonus of the difficulty, whatever the mode; Hardcore pays none.
    int GetDifficultyBonus(LevelMode levelMode, DifficultyLevel difficulty) const;
    int HealthBonus(int stars) const;
    int GetModeBonus(LevelMode levelMode, int stars) const;
    // The full research reward of the mode.
    int GetResearchPointReward(LevelMode levelMode) const;
    // Research points for improving the best score of the mode by scoreDelta stars.
    int GetResearchPointReward(LevelMode levelMode, int scoreDelta) const;

    std::string HeroicDescLocalized() const;
    std::string HeroicRulesLocalized() const;
    std::string IronDescLocalized() const;
    std::string IronRulesLocalized() const;

private:
    // The class has no setters, so loading depends on this access to the private fields.
    friend class LevelLoader;

    const CurrencyInfo* _rewardCurrency = nullptr;
    int _normalReserchPointsReward = 30;
    int _reward = 0;
    int _easyRewardBonus = 0;
    int _normalRewardBonus = 0;
    int _hardRewardBonus = 0;
    int _twoStarsBonus = 0;
    int _threeStarsBonus = 0;

    // Scene name, start funds and lives are stored here for Heroic and Iron; the Normal values are
    // not fields of this class.
    std::string _heroicModeSceneName;
    int _heroicStartFunds = 100;
    int _heroicResearchPointsReward = 20;
    int _heroicBonusReward = 10;
    bool _heroicCustomReward = false;
    int _heroicCustomBaseReward = 10;
    bool _heroicLifeRestriction = false;
    int _heroicLifesCount = 0;
    bool _heroicTowerLevelRestriction = false;
    int _heroicMaxTowerLevel = 0;
    bool _heroicTowersRestriction = false;
    std::vector<const Unit*> _heroicTowerRestrictions;
    std::string _heroicDescLocalizationKey;
    std::string _heroicRulesLocalizationKey;

    std::string _ironModeSceneName;
    int _ironStartFunds = 100;
    int _ironResearchPointsReward = 20;
    int _ironBonusReward = 20;
    bool _ironCustomReward = false;
    int _ironCustomBaseReward = 10;
    bool _ironLifeRestriction = false;
    int _ironLifesCount = 0;
    bool _ironTowerLevelRestriction = false;
    int _ironMaxTowerLevel = 0;
    bool _ironTowersRestriction = false;
    std::vector<const Unit*> _ironTowerRestrictions;
    bool _ironDisableIncomeFromDestroy = false;
    bool _ironDisableAbilities = false;
    std::string _ironDescLocalizationKey;
    std::string _ironRulesLocalizationKey;

    // Non-owning links to levels in the same collection. A child may be loaded after its parent,
    // so the links are complete only once references are resolved.
    std::vector<const CampaignLevel*> _childLevels;
};

} // namespace gridhold
