/*
 * Builds campaign levels, survival levels and campaigns from JSON documents through tables that
 * tie field names to members. Each loader creates the object, takes its id from the caller, fills
 * a table and runs it inside JsonObjectReader::Read. Links to other assets go through the
 * ReferenceResolver, so those pointers are usable only after its Resolve has run. Campaign levels
 * also read their Heroic and Iron rules through one shared routine, whose default scene name is
 * built from the Normal scene.
 */
#include "content/levels/LevelLoader.h"

#include "content/ContentDatabase.h"
#include "content/json/FieldTable.h"
#include "content/json/ReferenceResolver.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/SurvivalLevel.h"

namespace gridhold {
namespace {

// Lives and tower-level caps that a mode imposes are authored within these bounds.
constexpr int MaxRestrictedLifes = 10;
constexpr int MaxRestrictedTowerLevel = 3;

} // namespace

// Campaign and survival levels both include this table, so a field added here is accepted in the
// files of both. Number, lives and funds have a minimum of 0.
FieldTable<Level> LevelLoader::LevelFields()
{
    FieldTable<Level> fields;
    fields.Field("Number", &Level::_number, 0)
        .Field("Preview", &Level::_preview)
        .Required("SceneName", &Level::_sceneName)
        .Field("IsLevelOpenedAtStart", &Level::_isLevelOpenedAtStart)
        .Field("UnlocksHardcore", &Level::_unlocksHardcore)
        .Key("NameLocalizationKey", &Level::_nameLocalizationKey)
        .Key("DescLocalizationKey", &Level::_descLocalizationKey)
        .Field("LifesCount", &Level::_lifesCount, 0)
        .Field("StartFunds", &Level::_startFunds, 0)
        .Field("MoneyTagsColor", &Level::_moneyTagsColor)
        .Field("WaveIndicatorColor", &Level::_waveIndicatorColor);
    return fields;
}

template <typename TModeRules>
void LevelLoader::ReadModeRules(JsonObjectReader& reader, const std::string& mode, TModeRules& rules,
                                const std::string& normalSceneName, const ContentDatabase& content,
                                ReferenceResolver& references)
{
    using Rules = TModeRules;
    // A count a restriction flag turns on must then be at least one.
    const auto restrictedCount = [](int Rules::*count, bool Rules::*restriction, int max) {
        // The flag is looked up when the count is read, not when the table is built, so each flag
        // has to be read before its count. With LifeRestriction on, LifesCount may be 1 to 10;
        // with it off, 0 to 10. The member pointers and the limit are captured by value because
        // this lambda outlives the call that makes it.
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
        .References("TowerRestrictions", &Rules::TowerRestrictions, content.Units(), references)
        .Key("DescLocalizationKey", &Rules::DescLocalizationKey)
        .Key("RulesLocalizationKey", &Rules::RulesLocalizationKey);
    // A level whose Normal scene is S plays this mode in "S_<mode>" unless the file says otherwise.
    rules.SceneName = normalSceneName + "_" + mode;
    // Runs after the default scene name is set, so that a name in the file replaces it and not the
    // other way round. The mode is the prefix: for "Iron", the entry "LifesCount" stands for the
    // field "IronLifesCount".
    fields.Read(reader, rules, mode);
}

std::unique_ptr<CampaignLevel> LevelLoader::LoadCampaignLevel(const nlohmann::json& document, const std::string& id,
                                                              const ContentFile& file, const ContentDatabase& content,
                                                              ReferenceResolver& references)
{
    // Pending references write into the level's members later, so the object must stay alive at
    // the same address until they are resolved. Handing on the unique_ptr does not move the level.
    auto level = std::make_unique<CampaignLevel>();
    level->_id = id;
    // A mode's rules are its fields prefixed with the mode's name; they follow the Normal scene.
    const auto modeRules = [&content, &references](CampaignLevel::ModeRules CampaignLevel::*rules) {
        // The pointer to the rules member is copied, since it is a parameter of the outer lambda.
        // The content and the resolver are held by reference, which suffices because the table is
        // used only within this function.
        return [rules, &content, &references](JsonObjectReader& reader, std::string_view mode, CampaignLevel& target) {
            ReadModeRules(reader, std::string(mode), target.*rules, target.SceneName(), content, references);
        };
    };
    FieldTable<CampaignLevel> fields;
    // The common fields go in first because the Heroic and Iron entries use SceneName(). With the
    // scene "Harbor" the Heroic default is "Harbor_Heroic"; were the scene not read yet, it would
    // be "_Heroic". The two IronDisable fields are listed here because they are members of the
    // level, not of ModeRules.
    fields.Include(LevelFields())
        .Reference("RewardCurrency", &CampaignLevel::_rewardCurrency, content.Currencies(), references, true)
        .Field("NormalReserchPointsReward", &CampaignLevel::_normalReserchPointsReward, 0)
        .Field("Reward", &CampaignLevel::_reward, 0)
        .Field("EasyRewardBonus", &CampaignLevel::_easyRewardBonus, 0)
        .Field("NormalRewardBonus", &CampaignLevel::_normalRewardBonus, 0)
        .Field("HardRewardBonus", &CampaignLevel::_hardRewardBonus, 0)
        .Field("TwoStarsBonus", &CampaignLevel::_twoStarsBonus, 0)
        .Field("ThreeStarsBonus", &CampaignLevel::_threeStarsBonus, 0)
        .Custom("Heroic", modeRules(&CampaignLevel::_heroic))
        .Custom("Iron", modeRules(&CampaignLevel::_iron))
        .Field("IronDisableIncomeFromDestroy", &CampaignLevel::_ironDisableIncomeFromDestroy)
        .Field("IronDisableAbilities", &CampaignLevel::_ironDisableAbilities)
        .References("ChildLevels", &CampaignLevel::_childLevels, content.CampaignLevels(), references, {.Distinct = false});
    // A document that is no object is reported, and the level is still returned with its id and
    // default values. Callers therefore can't take a non-null result as a sign of success.
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *level); });
    return level;
}

std::unique_ptr<SurvivalLevel> LevelLoader::LoadSurvivalLevel(const nlohmann::json& document, const std::string& id,
                                                              const ContentFile& file, const ContentDatabase& content,
                                                              ReferenceResolver& references)
{
    auto level = std::make_unique<SurvivalLevel>();
    level->_id = id;
    FieldTable<SurvivalLevel> fields;
    // A survival level adds only its child links to the common fields, and these point to other
    // survival levels, not to campaign levels.
    fields.Include(LevelFields())
        .References("ChildLevels", &SurvivalLevel::_childLevels, content.SurvivalLevels(), references, {.Distinct = false});
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *level); });
    return level;
}

std::unique_ptr<CampaignInfo> LevelLoader::LoadCampaign(const nlohmann::json& document, const std::string& id,
                                                        const ContentFile& file, const ContentDatabase& content,
                                                        ReferenceResolver& references)
{
    auto campaign = std::make_unique<CampaignInfo>();
    campaign->_id = id;
    FieldTable<CampaignInfo> fields;
    // CompleteCampaignToUnlock may be absent and then stays null, but an id that names no campaign
    // is still a problem. Since lookups wait for Resolve, it may name a campaign that is loaded
    // later than this one.
    fields.Required("CampaignName", &CampaignInfo::_campaignName)
        .Field("Icon", &CampaignInfo::_icon)
        .Reference("TargetSide", &CampaignInfo::_targetSide, content.Sides(), references, true)
        .References("Levels", &CampaignInfo::_levels, content.CampaignLevels(), references, {.AtLeastOne = "level"})
        .Field("LockedAtStart", &CampaignInfo::_lockedAtStart)
        .Reference("CompleteCampaignToUnlock", &CampaignInfo::_completeCampaignToUnlock, content.Campaigns(), references, false)
        .Key("CampaignCompleteTitleLocalizaionKey", &CampaignInfo::_campaignCompleteTitleLocalizaionKey)
        .Key("CampaignCompleteDescLocalizaionKey", &CampaignInfo::_campaignCompleteDescLocalizaionKey);
    // The table writes straight into the campaign, so fields read before a faulty one keep their
    // values.
    JsonObjectReader::Read(document, "", file, [&](JsonObjectReader& reader) { fields.Read(reader, *campaign); });
    return campaign;
}

} // namespace gridhold
