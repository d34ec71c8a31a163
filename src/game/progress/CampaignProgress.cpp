/*
 * Holds the player's state within one campaign: level states and scores, bought upgrades, research
 * points, currencies and boosters. Each kind lives in a list of records found by id, while the
 * matching content objects supply rules such as prices, rewards and child levels. The TryAddNew
 * methods create missing records, and most other operations on levels, items and boosters expect
 * them to exist already. Completing levels opens further ones, better scores pay research points,
 * and those points buy upgrades. Balance changes are announced through events first and saved
 * through Sync only where the caller asks for it.
 */
#include "game/progress/CampaignProgress.h"

#include "game/progress/PlayerProgress.h"
#include "game/progress/RecordLookup.h"
#include "game/progress/SaturatingMath.h"

#include "content/abilities/Ability.h"
#include "content/abilities/CurrencyInfo.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelSettings.h"
#include "content/levels/Side.h"
#include "content/research/IUpgradable.h"
#include "content/research/IUpgradeTreeElement.h"
#include "content/research/IngameGoodInfo.h"
#include "content/research/UpgradeTree.h"
#include "content/research/UpgradeTreeItem.h"
#include "content/units/Unit.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace gridhold {

using engine::Log;

namespace {

constexpr const char* NoLevelConfiguration = "No level configuration found!";
constexpr const char* NoBoosterConfiguration = "No booster configuration found!";

} // namespace

CampaignProgress::CampaignProgress(std::string id, std::string campaignId, std::string name)
    : ProgressBase(std::move(id), std::move(name)), CampaignId(std::move(campaignId))
{
}

// Needs the player progress and its loaded settings. The callers here treat null as a campaign
// without levels and return an empty answer instead of failing.
const CampaignInfo* CampaignProgress::GetCampaign() const
{
    const LevelSettings* settings = GetPlayerProgress() != nullptr ? GetPlayerProgress()->Settings() : nullptr;
    if (settings == nullptr) {
        Log::Error("No level settings are loaded!");
        return nullptr;
    }
    return settings->GetCampaign(CampaignId);
}

// Levels

const CampaignLevelConfig* CampaignProgress::FindLevelConfig(const CampaignLevel& level) const
{
    return FindRecordById(LevelConfigs, level.Id());
}

// For callers that expect the record to be there: a missing one is logged as an error and not
// created. FindLevelConfig does the same search silently.
CampaignLevelConfig* CampaignProgress::GetLevelConfig(const CampaignLevel& level)
{
    CampaignLevelConfig* config = FindRecordById(LevelConfigs, level.Id());
    if (config == nullptr) {
        Log::Error(NoLevelConfiguration);
    }
    return config;
}

// A level without a record reads as Unknown, which is neither Opened nor Closed, so checks for
// those states pass it by.
LevelState CampaignProgress::GetLevelState(const CampaignLevel& level) const
{
    const CampaignLevelConfig* config = FindLevelConfig(level);
    if (config == nullptr) {
        Log::Warning(NoLevelConfiguration);
        return LevelState::Unknown;
    }
    return config->State;
}

void CampaignProgress::SetLevelState(const CampaignLevel& level, LevelState state)
{
    if (CampaignLevelConfig* config = GetLevelConfig(level)) {
        config->State = state;
    }
}

// A completed level is never set back to Opened. For a level that is already open the event is
// raised again, so listeners must cope with repeats.
void CampaignProgress::OpenLevel(const CampaignLevel& level)
{
    if (GetLevelState(level) == LevelState::Completed) {
        return;
    }
    SetLevelState(level, LevelState::Opened);
    OnLevelOpened.Raise(level);
}

void CampaignProgress::CompleteLevel(const CampaignLevel& level)
{
    // Replaying a completed level must not reopen its children or unlock anything again.
    if (GetLevelState(level) != LevelState::Opened) {
        return;
    }
    // The level is marked before its children open, so listeners of OnLevelOpened already see the
    // parent as completed.
    SetLevelState(level, LevelState::Completed);
    for (const CampaignLevel* child : level.ChildLevels()) {
        OpenLevel(*child);
    }
    if (level.UnlocksHardcore()) {
        // The flag is written to the player's shared progress rather than to this campaign's own
        // records.
        if (PlayerProgress* save = GetPlayerProgress()) {
            save->SetBool("IsHardcoreUnlocked", true);
        }
    }
}

// Records the score under the current difficulty if it beats the one there, and pays for the gain
// over the best of the mode. With a best of 2 from another difficulty, a first score of 3 is
// stored and pays for a gain of 1; a first score of 2 is stored but pays nothing.
void CampaignProgress::UpdateLevelScore(const CampaignLevel& level, LevelMode mode, int score, bool autoSync)
{
    CampaignLevelConfig* config = GetLevelConfig(level);
    if (config == nullptr) {
        return;
    }
    // Research points pay for raising the best score of the mode, whatever the difficulty.
    const int best = config->GetBestLevelScore(mode);
    // The best score above has to be read before this write, or the gain would come out as zero.
    if (config->GetLevelResultForDifficulty(mode, _currentDifficulty) < score) {
        config->GetLevelResult(mode).SetScore(_currentDifficulty, score);
    }
    // Paid once the score is recorded, so the save the payment may trigger holds both and a
    // restart cannot pay for the same score twice.
    if (best < score) {
        GiveResearchPoints(level.GetResearchPointReward(mode, score - best), autoSync);
    }
}

// Picks the last opened level in campaign order: if the first is completed and the second and
// third are open, the third is returned. With none open it falls back to the first level, so null
// means only that there is no campaign or it has no levels.
const CampaignLevel* CampaignProgress::GetCurrentLevel() const
{
    const CampaignInfo* campaign = GetCampaign();
    if (campaign == nullptr || campaign->Levels().empty()) {
        return nullptr;
    }
    const CampaignLevel* current = campaign->Levels().front();
    for (const CampaignLevel* level : campaign->Levels()) {
        const CampaignLevelConfig* config = FindLevelConfig(*level);
        if (config != nullptr && config->State == LevelState::Opened) {
            current = level;
        }
    }
    return current;
}

// Returns the first closed level in campaign order. Once none is closed it returns the first
// level, so a caller that must tell the two cases apart has to ask HasLevelToOpen.
const CampaignLevel* CampaignProgress::GetNextLevel() const
{
    const CampaignInfo* campaign = GetCampaign();
    if (campaign == nullptr || campaign->Levels().empty()) {
        return nullptr;
    }
    for (const CampaignLevel* level : campaign->Levels()) {
        const CampaignLevelConfig* config = FindLevelConfig(*level);
        if (config != nullptr && config->State == LevelState::Closed) {
            return level;
        }
    }
    return campaign->Levels().front();
}

// Levels without a record do not count as closed, in line with GetNextLevel.
bool CampaignProgress::HasLevelToOpen() const
{
    const CampaignInfo* campaign = GetCampaign();
    if (campaign == nullptr) {
        return false;
    }
    return std::any_of(campaign->Levels().begin(), campaign->Levels().end(), [this](const CampaignLevel* level) {
        const CampaignLevelConfig* config = FindLevelConfig(*level);
        return config != nullptr && config->State == LevelState::Closed;
    });
}

// Only the state of the campaign's last level decides; earlier levels that are still open do not
// matter.
bool CampaignProgress::IsCampaignCompleted() const
{
    const CampaignInfo* campaign = GetCampaign();
    if (campaign == nullptr || campaign->LastLevel() == nullptr) {
        return false;
    }
    const CampaignLevelConfig* config = FindLevelConfig(*campaign->LastLevel());
    return config != nullptr && config->State == LevelState::Completed;
}

// Leaves an existing record untouched, so it can be called again for the same level without losing
// its state or results.
CampaignLevelConfig& CampaignProgress::TryAddNewLevelConfig(const CampaignLevel& level)
{
    if (CampaignLevelConfig* existing = FindRecordById(LevelConfigs, level.Id())) {
        return *existing;
    }
    CampaignLevelConfig& added = LevelConfigs.emplace_back();
    added.Id = level.Id();
    added.State = level.IsLevelOpenedAtStart() ? LevelState::Opened : LevelState::Closed;
    return added;
}

// Research items

const ItemConfig* CampaignProgress::FindItemConfig(const IUpgradable& item) const
{
    return FindRecordById(ItemConfigs, item.Id());
}

ItemConfig* CampaignProgress::GetItemConfig(const IUpgradable& item)
{
    ItemConfig* config = FindRecordById(ItemConfigs, item.Id());
    if (config == nullptr) {
        Log::Error("No item configuration found!");
    }
    return config;
}

// The upgrade list is filled only when the record is created. An existing record is returned as it
// stands, with no check against the current tree.
ItemConfig& CampaignProgress::TryAddNewItemConfig(const IUpgradable& item)
{
    if (ItemConfig* existing = FindRecordById(ItemConfigs, item.Id())) {
        return *existing;
    }
    ItemConfig& added = ItemConfigs.emplace_back();
    added.Id = item.Id();
    // Free elements (the roots of a tree) are owned from the start.
    for (const IUpgradeTreeElement* element : item.GetTreeElements()) {
        added.Upgrades.push_back({element->GetId(), element->GetPrice() <= 0 ? UpgradeState::Opened : UpgradeState::Closed});
    }
    return added;
}

// Covers both kinds of upgradable items of a side, its defense units and its special units.
void CampaignProgress::TryAddNewItemConfigs(const Side& side)
{
    for (const Unit* tower : side.DefenseUnits()) {
        TryAddNewItemConfig(*tower);
    }
    for (const Ability* ability : side.SpecialUnits()) {
        TryAddNewItemConfig(*ability);
    }
}

// Worked out from the level states on each call rather than stored. An item not tied to a level is
// open; otherwise its target level has to be opened or completed. A missing target or level record
// keeps it closed.
ItemState CampaignProgress::GetItemState(const IUpgradable& item) const
{
    if (!item.UnlockWithLevel()) {
        return ItemState::Opened;
    }
    const CampaignLevel* target = item.TargetLevel();
    const CampaignLevelConfig* config = target != nullptr ? FindLevelConfig(*target) : nullptr;
    const bool reached = config != nullptr && (config->State == LevelState::Opened || config->State == LevelState::Completed);
    return reached ? ItemState::Opened : ItemState::Closed;
}

UpgradeState CampaignProgress::GetUpgradeState(const IUpgradable& item, const IUpgradeTreeElement& upgrade) const
{
    return GetUpgradeState(item, upgrade.GetId());
}

// An item or upgrade without a record reads as Closed, with no log entry, so it is fine to ask
// about items that were never added.
UpgradeState CampaignProgress::GetUpgradeState(const IUpgradable& item, std::string_view upgradeId) const
{
    const ItemConfig* config = FindItemConfig(item);
    const UpgradeConfig* upgrade = config != nullptr ? FindRecordById(config->Upgrades, upgradeId) : nullptr;
    return upgrade != nullptr ? upgrade->State : UpgradeState::Closed;
}

// Searches the tree for elements that list this upgrade as a child and requires all of them to be
// open. With two parents and one of them closed it is not offered; an upgrade without parents
// always is.
bool CampaignProgress::IsUpgradeOffered(const IUpgradable& item, const IUpgradeTreeElement& upgrade) const
{
    const std::vector<UpgradeTreeItem>& tree = item.GetTree().Items();
    return std::all_of(tree.begin(), tree.end(), [&](const UpgradeTreeItem& parent) {
        const bool isParent = std::find(parent.ChildUpgrades.begin(), parent.ChildUpgrades.end(), upgrade.GetId())
                           != parent.ChildUpgrades.end();
        return !isParent || GetUpgradeState(item, parent.UpgradeId) == UpgradeState::Opened;
    });
}

// Refuses, without changing anything, when the record is missing, the upgrade is already open, a
// parent is closed or the points fall short. Having exactly the price is enough. Returns true only
// after the purchase; the method does not call Sync itself.
bool CampaignProgress::BuyUpgrade(const IUpgradable& item, const IUpgradeTreeElement& upgrade)
{
    ItemConfig* config = FindRecordById(ItemConfigs, item.Id());
    UpgradeConfig* record = config != nullptr ? FindRecordById(config->Upgrades, upgrade.GetId()) : nullptr;
    if (record == nullptr) {
        return false;
    }
    if (record->State == UpgradeState::Opened) {
        Log::Error("Upgrade is opened already! {} - {}", item.Id(), upgrade.GetId());
        return false;
    }
    // The research screen offers only what the tree has opened the way to; the rule holds for
    // every caller.
    if (!IsUpgradeOffered(item, upgrade) || ResearchPoints < upgrade.GetPrice()) {
        return false;
    }
    // The points go first, so listeners of OnResearchPointsChanged still see the upgrade as
    // closed, while OnUpgradePurchased comes when both changes are in place. The record is used
    // after the first event, so its listeners must not reset the upgrades.
    ResearchPoints -= upgrade.GetPrice();
    OnResearchPointsChanged.Raise(ResearchPoints);
    record->State = UpgradeState::Opened;
    OnUpgradePurchased.Raise(item, upgrade);
    return true;
}

// Closes the bought upgrades and sets the points to what the recorded scores are worth, instead of
// adding up what was spent. The old balance is replaced, not increased.
void CampaignProgress::ResetUpgrades()
{
    const CampaignInfo* campaign = GetCampaign();
    if (campaign == nullptr) {
        return;
    }
    int earned = 0;
    for (const CampaignLevel* level : campaign->Levels()) {
        const CampaignLevelConfig* config = FindLevelConfig(*level);
        if (config == nullptr) {
            continue;
        }
        // Normal mode is worth an amount that depends on its best score, while the other two modes
        // add their reward once any score above 0 is recorded.
        const int normalScore = config->GetBestLevelScore(LevelMode::Normal);
        earned = SaturatingAdd(earned, level->GetResearchPointReward(LevelMode::Normal, normalScore));
        if (config->GetBestLevelScore(LevelMode::Heroic) > 0) {
            earned = SaturatingAdd(earned, level->GetResearchPointReward(LevelMode::Heroic));
        }
        if (config->GetBestLevelScore(LevelMode::Iron) > 0) {
            earned = SaturatingAdd(earned, level->GetResearchPointReward(LevelMode::Iron));
        }
    }
    // The upgrades close before the refund is saved, so the file never holds the refund together
    // with the upgrades it paid back.
    ItemConfigs.clear();
    // The records are rebuilt at once so that free elements are open again. Without a target side
    // the list stays empty and upgrades read as closed.
    if (campaign->TargetSide() != nullptr) {
        TryAddNewItemConfigs(*campaign->TargetSide());
    }
    SetResearchPoints(earned, true);
}

// Research points

void CampaignProgress::RaiseResearchPointsChanged(bool autoSync)
{
    // Listeners run before the save, so changes they make to this progress are in place when Sync
    // is called.
    OnResearchPointsChanged.Raise(ResearchPoints);
    if (autoSync) {
        Sync();
    }
}

// Overwrites the balance, unlike GiveResearchPoints, which adds to it. The event is raised even if
// the value stays the same.
void CampaignProgress::SetResearchPoints(int value, bool autoSync)
{
    ResearchPoints = value;
    RaiseResearchPointsChanged(autoSync);
}

void CampaignProgress::GiveResearchPoints(int amount, bool autoSync)
{
    ResearchPoints = SaturatingAdd(ResearchPoints, amount);
    RaiseResearchPointsChanged(autoSync);
}

// All or nothing: with 5 points, taking 5 leaves 0 and taking 6 changes nothing and raises no
// event. A successful call announces the new balance but leaves the saving to the caller.
bool CampaignProgress::TryTakeResearchPoints(int amount)
{
    if (ResearchPoints < amount) {
        return false;
    }
    ResearchPoints -= amount;
    RaiseResearchPointsChanged(false);
    return true;
}

// Currencies

void CampaignProgress::RaiseCurrencyBalanceChanged(const CurrencyBalance& balance)
{
    // A listener that looks up a currency without a balance adds one, which can move this record,
    // so the listeners get a copy of its id rather than a reference into the list.
    const std::string currencyId = balance.Id;
    OnCurrencyBalanceChanged.Raise(currencyId, balance.Balance);
}

// Adds a record for a currency that has none, so even reading a balance may change the list, and
// the value lookups cannot be const. Adding another currency can move the records, so the
// reference should not be kept across such calls.
CurrencyBalance& CampaignProgress::GetCurrencyBalance(std::string_view currencyId)
{
    return FindOrAddRecordById(CurrencyBalances, currencyId);
}

CurrencyBalance& CampaignProgress::GetCurrencyBalance(const CurrencyInfo& currency)
{
    return GetCurrencyBalance(currency.Id());
}

std::int64_t CampaignProgress::GetCurrencyBalanceValue(std::string_view currencyId)
{
    return GetCurrencyBalance(currencyId).Balance;
}

std::int64_t CampaignProgress::GetCurrencyBalanceValue(const CurrencyInfo& currency)
{
    return GetCurrencyBalanceValue(currency.Id());
}

void CampaignProgress::GiveCurrency(std::string_view currencyId, std::int64_t amount, bool autoSync)
{
    CurrencyBalance& balance = GetCurrencyBalance(currencyId);
    balance.Balance = SaturatingAdd(balance.Balance, amount);
    // The balance reference must not be used after this, since a listener may add a currency and
    // move the record.
    RaiseCurrencyBalanceChanged(balance);
    if (autoSync) {
        Sync();
    }
}

void CampaignProgress::GiveCurrency(const CurrencyInfo& currency, std::int64_t amount, bool autoSync)
{
    GiveCurrency(currency.Id(), amount, autoSync);
}

// The amount may equal the balance. The check and the removal each look the record up by id, so no
// reference is held between them.
bool CampaignProgress::TryTakeCurrency(std::string_view currencyId, std::int64_t amount)
{
    if (GetCurrencyBalanceValue(currencyId) < amount) {
        return false;
    }
    TakeCurrency(currencyId, amount);
    return true;
}

bool CampaignProgress::TryTakeCurrency(const CurrencyInfo& currency, std::int64_t amount)
{
    return TryTakeCurrency(currency.Id(), amount);
}

// Takes the amount without checking that the balance covers it; callers that need the check use
// TryTakeCurrency.
void CampaignProgress::TakeCurrency(std::string_view currencyId, std::int64_t amount)
{
    CurrencyBalance& balance = GetCurrencyBalance(currencyId);
    balance.Balance = SaturatingSubtract(balance.Balance, amount);
    RaiseCurrencyBalanceChanged(balance);
}

void CampaignProgress::TakeCurrency(const CurrencyInfo& currency, std::int64_t amount)
{
    TakeCurrency(currency.Id(), amount);
}

// Boosters

IngameGoodConfig* CampaignProgress::FindIngameGoodConfig(const IngameGoodInfo& good)
{
    // The call through as_const picks the const overload; without it this method would call itself
    // forever. Casting the const away again is valid because this object is not const here.
    return const_cast<IngameGoodConfig*>(std::as_const(*this).FindIngameGoodConfig(good));
}

const IngameGoodConfig* CampaignProgress::FindIngameGoodConfig(const IngameGoodInfo& good) const
{
    const IngameGoodConfig* config = FindRecordById(IngameGoodConfigs, good.Id());
    if (config == nullptr) {
        Log::Error(NoBoosterConfiguration);
    }
    return config;
}

// The start count is granted only when the record is created, so repeated calls do not refill
// boosters that were spent.
IngameGoodConfig& CampaignProgress::TryAddNewIngameGoodConfig(const IngameGoodInfo& good)
{
    if (IngameGoodConfig* existing = FindRecordById(IngameGoodConfigs, good.Id())) {
        return *existing;
    }
    return IngameGoodConfigs.emplace_back(IngameGoodConfig {good.Id(), good.StartCount()});
}

// A booster without a record counts as 0, but the lookup logs an error, so the records should be
// added before counts are asked for.
int CampaignProgress::GetBoosterCount(const IngameGoodInfo& good) const
{
    const IngameGoodConfig* config = FindIngameGoodConfig(good);
    return config != nullptr ? config->Count : 0;
}

// Counts of zero or less are ignored, so this cannot be used to take boosters away.
void CampaignProgress::AddBooster(const IngameGoodInfo& good, int count)
{
    IngameGoodConfig* config = FindIngameGoodConfig(good);
    if (config != nullptr && count > 0) {
        config->Count = SaturatingAdd(config->Count, count);
    }
}

// Spends the whole count or nothing: with 2 in stock, a request for 3 leaves 2. Nothing is
// returned, so a caller that needs to know must compare with GetBoosterCount first.
void CampaignProgress::SpendBooster(const IngameGoodInfo& good, int count)
{
    IngameGoodConfig* config = FindIngameGoodConfig(good);
    if (config != nullptr && count > 0 && config->Count >= count) {
        config->Count -= count;
    }
}

// Payment comes first and the booster follows only if it succeeds, so a balance that is too small
// changes neither the currency nor the stock.
void CampaignProgress::BuyIngameGood(const IngameGoodInfo& good)
{
    // The content loader refuses a good without a price currency.
    if (TryTakeCurrency(*good.Currency(), good.Price())) {
        AddBooster(good, 1);
    }
}

} // namespace gridhold
