#include "content/levels/LevelLoader.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/ContentDatabase.h"
#include "content/json/JsonObjectReader.h"
#include "content/json/ReferenceResolver.h"
#include "content/levels/SurvivalLevel.h"

namespace gridhold {
namespace {

// Lives and tower-level caps that a mode imposes are authored within these bounds.
constexpr int MaxRestrictedLifes = 10;
constexpr int MaxRestrictedTowerLevel = 3;

} // namespace

void LevelLoader::ReadLevel(JsonObjectReader& reader, Level& level)
{
    level._number = reader.Int("Number", 0, 0);
    level._preview = reader.String("Preview");
    level._sceneName = reader.NonEmptyString("SceneName", true);
    level._isLevelOpenedAtStart = reader.Bool("IsLevelOpenedAtStart", false);
    level._unlocksHardcore = reader.Bool("UnlocksHardcore", false);
    level._nameLocalizationKey = reader.Key("NameLocalizationKey");
    level._descLocalizationKey = reader.Key("DescLocalizationKey");
    level._lifesCount = reader.Int("LifesCount", 0, 0);
    level._startFunds = reader.Int("StartFunds", 0, 0);
    level._moneyTagsColor = reader.Color("MoneyTagsColor", Level::DefaultTagColor);
    level._waveIndicatorColor = reader.Color("WaveIndicatorColor", Level::DefaultTagColor);
}

template <typename TModeRules>
void LevelLoader::ReadModeRules(JsonObjectReader& reader, const std::string& mode, TModeRules& rules,
                                const std::string& normalSceneName, const ContentDatabase& content,
                                ReferenceResolver& references)
{
    // A level whose Normal scene is S plays this mode in "S_<mode>" unless the file says otherwise.
    rules.SceneName = reader.String(mode + "ModeSceneName", normalSceneName + "_" + mode);
    rules.StartFunds = reader.Int(mode + "StartFunds", rules.StartFunds, 0);
    rules.ResearchPointsReward = reader.Int(mode + "ResearchPointsReward", rules.ResearchPointsReward, 0);
    rules.BonusReward = reader.Int(mode + "BonusReward", rules.BonusReward, 0);
    rules.CustomReward = reader.Bool(mode + "CustomReward", false);
    rules.CustomBaseReward = reader.Int(mode + "CustomBaseReward", rules.CustomBaseReward, 0);
    rules.LifeRestriction = reader.Bool(mode + "LifeRestriction", false);
    rules.LifesCount = reader.Int(mode + "LifesCount", 0, rules.LifeRestriction ? 1 : 0, MaxRestrictedLifes);
    rules.TowerLevelRestriction = reader.Bool(mode + "TowerLevelRestriction", false);
    rules.MaxTowerLevel = reader.Int(mode + "MaxTowerLevel", 0, rules.TowerLevelRestriction ? 1 : 0, MaxRestrictedTowerLevel);
    rules.TowersRestriction = reader.Bool(mode + "TowersRestriction", false);
    references.RequireEachDistinct(content.Units(), reader.File(), reader.Pointer(mode + "TowerRestrictions"),
                                   reader.StringList(mode + "TowerRestrictions"), rules.TowerRestrictions);
    rules.DescLocalizationKey = reader.Key(mode + "DescLocalizationKey");
    rules.RulesLocalizationKey = reader.Key(mode + "RulesLocalizationKey");
}

std::unique_ptr<CampaignLevel> LevelLoader::LoadCampaignLevel(const nlohmann::json& document, const std::string& id,
                                                              const ContentFile& file, const ContentDatabase& content,
                                                              ReferenceResolver& references)
{
    auto level = std::make_unique<CampaignLevel>();
    level->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        ReadLevel(reader, *level);
        references.Require(content.Currencies(), file, reader.Pointer("RewardCurrency"), reader.Id("RewardCurrency"),
                           level->_rewardCurrency, true);
        level->_normalReserchPointsReward = reader.Int("NormalReserchPointsReward", 30, 0);
        level->_reward = reader.Int("Reward", 0, 0);
        level->_easyRewardBonus = reader.Int("EasyRewardBonus", 0, 0);
        level->_normalRewardBonus = reader.Int("NormalRewardBonus", 0, 0);
        level->_hardRewardBonus = reader.Int("HardRewardBonus", 0, 0);
        level->_twoStarsBonus = reader.Int("TwoStarsBonus", 0, 0);
        level->_threeStarsBonus = reader.Int("ThreeStarsBonus", 0, 0);
        ReadModeRules(reader, "Heroic", level->_heroic, level->SceneName(), content, references);
        ReadModeRules(reader, "Iron", level->_iron, level->SceneName(), content, references);
        level->_ironDisableIncomeFromDestroy = reader.Bool("IronDisableIncomeFromDestroy", false);
        level->_ironDisableAbilities = reader.Bool("IronDisableAbilities", false);
        references.RequireEach(content.CampaignLevels(), file, reader.Pointer("ChildLevels"), reader.StringList("ChildLevels"),
                               level->_childLevels);
    });
    return level;
}

std::unique_ptr<SurvivalLevel> LevelLoader::LoadSurvivalLevel(const nlohmann::json& document, const std::string& id,
                                                              const ContentFile& file, const ContentDatabase& content,
                                                              ReferenceResolver& references)
{
    auto level = std::make_unique<SurvivalLevel>();
    level->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        ReadLevel(reader, *level);
        references.RequireEach(content.SurvivalLevels(), file, reader.Pointer("ChildLevels"), reader.StringList("ChildLevels"),
                               level->_childLevels);
    });
    return level;
}

std::unique_ptr<CampaignInfo> LevelLoader::LoadCampaign(const nlohmann::json& document, const std::string& id,
                                                        const ContentFile& file, const ContentDatabase& content,
                                                        ReferenceResolver& references)
{
    auto campaign = std::make_unique<CampaignInfo>();
    campaign->_id = id;
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) {
        campaign->_campaignName = reader.NonEmptyString("CampaignName", true);
        campaign->_icon = reader.String("Icon");
        references.Require(content.Sides(), file, reader.Pointer("TargetSide"), reader.Id("TargetSide"), campaign->_targetSide,
                           true);
        const std::vector<std::string> levels = reader.StringList("Levels");
        if (levels.empty()) {
            file.Report(reader.Pointer("Levels"), "expected at least one level, found none");
        }
        references.RequireEachDistinct(content.CampaignLevels(), file, reader.Pointer("Levels"), levels, campaign->_levels);
        campaign->_lockedAtStart = reader.Bool("LockedAtStart", false);
        references.Require(content.Campaigns(), file, reader.Pointer("CompleteCampaignToUnlock"),
                           reader.Id("CompleteCampaignToUnlock"), campaign->_completeCampaignToUnlock, false);
        campaign->_campaignCompleteTitleLocalizaionKey = reader.Key("CampaignCompleteTitleLocalizaionKey");
        campaign->_campaignCompleteDescLocalizaionKey = reader.Key("CampaignCompleteDescLocalizaionKey");
    });
    return campaign;
}

} // namespace gridhold
