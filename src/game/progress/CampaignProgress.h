#pragma once

#include "game/progress/CampaignLevelConfig.h"
#include "game/progress/CurrencyBalance.h"
#include "game/progress/IngameGoodConfig.h"
#include "game/progress/ItemConfig.h"
#include "game/progress/ProgressBase.h"
#include "game/world/IUpgradeStates.h"
#include "game/world/ProgressEnums.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

class CampaignInfo;
class CampaignLevel;
class CurrencyInfo;
class IngameGoodInfo;
class IUpgradable;
class IUpgradeTreeElement;
class Side;

// The player's record of one campaign in one campaign mode: level states and best scores,
// research points, coins, booster stock and the bought research upgrades. Everything works on
// memory; the record reaches the file through Sync, which the operations with an autoSync
// argument call when it is true. Tower and ability specifications read its research through
// IUpgradeStates.
class CampaignProgress final : public ProgressBase, public IUpgradeStates {
public:
    CampaignProgress() = default;
    CampaignProgress(std::string id, std::string campaignId, std::string name);

    // Levels.
    CampaignLevelConfig* GetLevelConfig(const CampaignLevel& level);
    LevelState GetLevelState(const CampaignLevel& level) const;
    void SetLevelState(const CampaignLevel& level, LevelState state);
    // Opens a level that is not completed yet.
    void OpenLevel(const CampaignLevel& level);
    // Completes an opened level and opens its child levels; any other state is left alone.
    void CompleteLevel(const CampaignLevel& level);
    // Keeps the better score at the current difficulty and pays research points for raising the
    // best score of the mode.
    void UpdateLevelScore(const CampaignLevel& level, LevelMode mode, int score, bool autoSync);
    // The last opened level of the campaign, else its first level.
    const CampaignLevel* GetCurrentLevel() const;
    // The first closed level of the campaign, else its first level.
    const CampaignLevel* GetNextLevel() const;
    bool HasLevelToOpen() const;
    bool IsCampaignCompleted() const;
    CampaignLevelConfig& TryAddNewLevelConfig(const CampaignLevel& level);

    // Research items: towers and abilities.
    ItemConfig* GetItemConfig(const IUpgradable& item);
    ItemConfig& TryAddNewItemConfig(const IUpgradable& item);
    // Adds the missing records of the side's towers, then of its abilities, in list order.
    void TryAddNewItemConfigs(const Side& side);
    ItemState GetItemState(const IUpgradable& item) const;
    UpgradeState GetUpgradeState(const IUpgradable& item, const IUpgradeTreeElement& upgrade) const;
    UpgradeState GetUpgradeState(const IUpgradable& item, std::string_view upgradeId) const;
    bool IsUpgradeOpened(const IUpgradable& item, std::string_view elementId) const override
    {
        return GetUpgradeState(item, elementId) == UpgradeState::Opened;
    }
    // An element is on offer in the research tree once every element that lists it as a child
    // is opened; an element without such parents is on offer at once.
    bool IsUpgradeOffered(const IUpgradable& item, const IUpgradeTreeElement& upgrade) const;
    // Buys an element on offer that is still closed with the research points it costs; false,
    // with nothing spent, otherwise.
    bool BuyUpgrade(const IUpgradable& item, const IUpgradeTreeElement& upgrade);
    // Refunds every research upgrade: the balance becomes what the campaign's results have
    // earned and every paid upgrade closes again.
    void ResetUpgrades();

    // Research points.
    int GetResearchPointsBalance() const { return ResearchPoints; }
    void SetResearchPoints(int value, bool autoSync);
    void GiveResearchPoints(int amount, bool autoSync);
    bool TryTakeResearchPoints(int amount);

    // Currencies, keyed by the currency's id. A missing balance is created at 0.
    CurrencyBalance& GetCurrencyBalance(std::string_view currencyId);
    CurrencyBalance& GetCurrencyBalance(const CurrencyInfo& currency);
    std::int64_t GetCurrencyBalanceValue(std::string_view currencyId);
    std::int64_t GetCurrencyBalanceValue(const CurrencyInfo& currency);
    void GiveCurrency(std::string_view currencyId, std::int64_t amount, bool autoSync);
    void GiveCurrency(const CurrencyInfo& currency, std::int64_t amount, bool autoSync);
    bool TryTakeCurrency(std::string_view currencyId, std::int64_t amount);
    bool TryTakeCurrency(const CurrencyInfo& currency, std::int64_t amount);
    void TakeCurrency(std::string_view currencyId, std::int64_t amount);
    void TakeCurrency(const CurrencyInfo& currency, std::int64_t amount);

    // Boosters.
    IngameGoodConfig& TryAddNewIngameGoodConfig(const IngameGoodInfo& good);
    int GetBoosterCount(const IngameGoodInfo& good) const;
    void AddBooster(const IngameGoodInfo& good, int count);
    // Leaves the stock unchanged when it would drop below 0; only a positive count is spent.
    void SpendBooster(const IngameGoodInfo& good, int count);
    void BuyIngameGood(const IngameGoodInfo& good);

    DifficultyLevel GetCurrentDifficultyLevel() const { return _currentDifficulty; }
    void SetCurrentDifficultyLevel(DifficultyLevel difficulty) { _currentDifficulty = difficulty; }

    // The configured campaign of this record; null (logged) when the configuration lacks it.
    const CampaignInfo* GetCampaign() const;

    engine::Event<const std::string&, std::int64_t> OnCurrencyBalanceChanged;
    engine::Event<int> OnResearchPointsChanged;
    engine::Event<const CampaignLevel&> OnLevelOpened;
    engine::Event<const IUpgradable&, const IUpgradeTreeElement&> OnUpgradePurchased;

    std::string CampaignId;
    int ResearchPoints = 0;
    std::vector<CurrencyBalance> CurrencyBalances;
    std::vector<ItemConfig> ItemConfigs;
    std::vector<CampaignLevelConfig> LevelConfigs;
    std::vector<IngameGoodConfig> IngameGoodConfigs;

private:
    const CampaignLevelConfig* FindLevelConfig(const CampaignLevel& level) const;
    const ItemConfig* FindItemConfig(const IUpgradable& item) const;
    IngameGoodConfig* FindIngameGoodConfig(const IngameGoodInfo& good);
    const IngameGoodConfig* FindIngameGoodConfig(const IngameGoodInfo& good) const;
    void RaiseResearchPointsChanged(bool autoSync);
    void RaiseCurrencyBalanceChanged(const CurrencyBalance& balance);

    DifficultyLevel _currentDifficulty = DifficultyLevel::Normal;
};

} // namespace gridhold
