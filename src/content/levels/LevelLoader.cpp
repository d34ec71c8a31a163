#include "content/levels/LevelLoader.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/ContentDatabase.h"
#include "content/json/FieldTable.h"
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
    using Rules = TModeRules;
    // A count a restriction flag turns on must then be at least one.
    const auto restrictedCount = [](int Rules::*count, bool Rules::*restriction, int max) {
        return [count, restriction, max](JsonObjectReader& modeReader, std::string_view field, Rules& target) {
            target.*count = modeReader.Int(field, 0, target.*restriction ? 1 : 0, max);
        };
    };
    FieldTable<Rules> fields;
    fields.Field("ModeSceneName", &Rules::SceneName)
        .Field("StartFunds", &Rules::StartFunds, 0)
        .Field("ResearchPointsReward", &Rules::ResearchPointsReward, 0)
        .Field("BonusReward", &Rules::BonusReward, 0)
        .Field("CustomReward", &Rules::CustomReward)
        .Field("CustomBaseReward", &Rules::CustomBaseReward, 0)
        .Field("LifeRestriction", &Rules::LifeRestriction)
        .Custom("LifesCount", restrictedCount(&Rules::LifesCount, &Rules::LifeRestriction, MaxRestrictedLifes))
        .Field("TowerLevelRestriction", &Rules::TowerLevelRestriction)
        .Custom("MaxTowerLevel", restrictedCount(&Rules::MaxTowerLevel, &Rules::TowerLevelRestriction, MaxRestrictedTowerLevel))
        .Field("TowersRestriction", &Rules::TowersRestriction)
        .Custom("TowerRestrictions",
                [&](JsonObjectReader& modeReader, std::string_view field, Rules& target) {
                    references.RequireEachDistinct(content.Units(), modeReader.File(), modeReader.Pointer(field), modeReader.StringList(field),
                                                   target.TowerRestrictions);
                })
        .Key("DescLocalizationKey", &Rules::DescLocalizationKey)
        .Key("RulesLocalizationKey", &Rules::RulesLocalizationKey);
    // A level whose Normal scene is S plays this mode in "S_<mode>" unless the file says otherwise.
    rules.SceneName = normalSceneName + "_" + mode;
    fields.Read(reader, rules, mode);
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
