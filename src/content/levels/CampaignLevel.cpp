/*
 * Answers what a level offers in a given mode: scene, money, lives, tower limits and rewards.
 * Normal draws on the level's own values, Heroic and Iron on their ModeRules, where a limit or
 * custom reward counts only while its flag is on. The methods change nothing, so they can be
 * called in any order.
 */
#include "content/levels/CampaignLevel.h"

#include "engine/i18n/Localization.h"

#include <algorithm>

namespace gridhold {

const std::string& CampaignLevel::GetSceneName(LevelMode levelMode) const
{
    switch (levelMode) {
    case LevelMode::Iron: return _iron.SceneName;
    case LevelMode::Heroic: return _heroic.SceneName;
    case LevelMode::Normal: break;
    }
    return SceneName();
}

// No flag guards the funds: the mode's amount replaces the Normal one even when it is 0.
int CampaignLevel::GetStartFunds(LevelMode levelMode) const
{
    switch (levelMode) {
    case LevelMode::Iron: return _iron.StartFunds;
    case LevelMode::Heroic: return _heroic.StartFunds;
    case LevelMode::Normal: break;
    }
    return StartFunds();
}

// A count stored while its flag is off is ignored. With 20 Normal lives and an Iron count of 5,
// Iron gives 5 with LifeRestriction on and 20 with it off.
int CampaignLevel::GetLifesCount(LevelMode levelMode) const
{
    if (levelMode == LevelMode::Heroic && _heroic.LifeRestriction) {
        return _heroic.LifesCount;
    }
    if (levelMode == LevelMode::Iron && _iron.LifeRestriction) {
        return _iron.LifesCount;
    }
    return LifesCount();
}

// A null result means the mode restricts nothing, so callers must test it before use.
const CampaignLevel::ModeRules* CampaignLevel::RulesOf(LevelMode levelMode) const
{
    switch (levelMode) {
    case LevelMode::Iron: return &_iron;
    case LevelMode::Heroic: return &_heroic;
    case LevelMode::Normal: break;
    }
    return nullptr;
}

bool CampaignLevel::IsTowerRestricted(LevelMode levelMode, const Unit& unit) const
{
    const ModeRules* rules = RulesOf(levelMode);
    // Units are matched by address, so the caller must pass the loaded asset itself, not a copy.
    return rules != nullptr && rules->TowersRestriction
        && std::find(rules->TowerRestrictions.begin(), rules->TowerRestrictions.end(), &unit) != rules->TowerRestrictions.end();
}

std::optional<int> CampaignLevel::GetMaxTowerLevel(LevelMode levelMode) const
{
    const ModeRules* rules = RulesOf(levelMode);
    // No value means no cap, which keeps it apart from a cap that happens to be 0.
    if (rules == nullptr || !rules->TowerLevelRestriction) {
        return std::nullopt;
    }
    return rules->MaxTowerLevel;
}

int CampaignLevel::GetBaseReward(LevelMode levelMode) const
{
    if (levelMode == LevelMode::Iron && _iron.CustomReward) {
        return _iron.CustomBaseReward;
    }
    if (levelMode == LevelMode::Heroic && _heroic.CustomReward) {
        return _heroic.CustomBaseReward;
    }
    return _reward;
}

int CampaignLevel::GetDifficultyBonus(LevelMode /*levelMode*/, DifficultyLevel difficulty) const
{
    switch (difficulty) {
    case DifficultyLevel::Easy: return _easyRewardBonus;
    case DifficultyLevel::Normal: return _normalRewardBonus;
    case DifficultyLevel::Hard: return _hardRewardBonus;
    case DifficultyLevel::Hardcore: break;
    }
    return 0;
}

// The bonuses do not add up: three stars or more pay only _threeStarsBonus, without
// _twoStarsBonus.
int CampaignLevel::HealthBonus(int stars) const
{
    if (stars < 2) {
        return 0;
    }
    return stars == 2 ? _twoStarsBonus : _threeStarsBonus;
}

// Only Normal looks at the stars; Heroic and Iron pay a flat bonus.
int CampaignLevel::GetModeBonus(LevelMode levelMode, int stars) const
{
    switch (levelMode) {
    case LevelMode::Iron: return _iron.BonusReward;
    case LevelMode::Heroic: return _heroic.BonusReward;
    case LevelMode::Normal: return HealthBonus(stars);
    }
    return 0;
}

int CampaignLevel::GetResearchPointReward(LevelMode levelMode) const
{
    switch (levelMode) {
    case LevelMode::Normal: return _normalReserchPointsReward;
    case LevelMode::Heroic: return _heroic.ResearchPointsReward;
    case LevelMode::Iron: return _iron.ResearchPointsReward;
    }
    return 0;
}

int CampaignLevel::GetResearchPointReward(LevelMode levelMode, int scoreDelta) const
{
    // The Normal reward is divided before it is multiplied, so the remainder is lost for every
    // star: with 50 points a star is worth 16, and two stars pay 32. Heroic and Iron are all or
    // nothing, so an improvement by one star pays the same as one by three. Without an improvement
    // no mode pays.
    switch (levelMode) {
    case LevelMode::Normal:
        if (scoreDelta < 1) {
            return 0;
        }
        if (scoreDelta > 3) {
            return _normalReserchPointsReward;
        }
        // A star is worth a third of the full reward, rounded down.
        return scoreDelta * (_normalReserchPointsReward / 3);
    case LevelMode::Heroic: return scoreDelta >= 1 ? _heroic.ResearchPointsReward : 0;
    case LevelMode::Iron: return scoreDelta >= 1 ? _iron.ResearchPointsReward : 0;
    }
    return 0;
}

// The level stores only the keys of its Heroic and Iron texts; this and the three methods below
// look the text up anew on each call.
std::string CampaignLevel::HeroicDescLocalized(const engine::Localization& localization) const
{
    return localization.Translate(_heroic.DescLocalizationKey);
}

std::string CampaignLevel::HeroicRulesLocalized(const engine::Localization& localization) const
{
    return localization.Translate(_heroic.RulesLocalizationKey);
}

std::string CampaignLevel::IronDescLocalized(const engine::Localization& localization) const
{
    return localization.Translate(_iron.DescLocalizationKey);
}

std::string CampaignLevel::IronRulesLocalized(const engine::Localization& localization) const
{
    return localization.Translate(_iron.RulesLocalizationKey);
}

} // namespace gridhold
