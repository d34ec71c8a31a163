#pragma once

#include "game/progress/CurrencyBalance.h"
#include "game/progress/IngameGoodConfig.h"
#include "game/progress/ProgressBase.h"
#include "game/progress/SurvivalLevelConfig.h"

#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gridhold {

class SurvivalLevel;

// The player's record of the survival mode: survival level states and scores, coins and booster
// stock. A survival level the record has never seen gets its record on first use.
class SurvivalProgress final : public ProgressBase {
public:
    SurvivalProgress() = default;
    SurvivalProgress(std::string id, std::string name) : ProgressBase(std::move(id), std::move(name)) {}

    SurvivalLevelConfig& GetLevelConfig(const SurvivalLevel& level);
    LevelState GetLevelState(const SurvivalLevel& level) { return GetLevelConfig(level).State; }
    void SetLevelState(const SurvivalLevel& level, LevelState state) { GetLevelConfig(level).State = state; }
    void OpenLevel(const SurvivalLevel& level);
    void CompleteLevel(const SurvivalLevel& level);
    // The last opened survival level, else the first one.
    const SurvivalLevel* GetCurrentLevel() const;
    // The first closed survival level, else the first one.
    const SurvivalLevel* GetNextLevel() const;
    bool HasLevelToOpen() const;

    // Balances may go below 0: nothing in the survival mode checks them.
    std::int64_t GetCurrencyBalance(std::string_view currencyId);
    void GiveCurrency(std::string_view currencyId, std::int64_t amount);
    void TakeCurrency(std::string_view currencyId, std::int64_t amount);

    engine::Event<const SurvivalLevel&> OnLevelOpened;

    std::vector<CurrencyBalance> CurrencyBalances;
    std::vector<SurvivalLevelConfig> LevelConfigs;
    std::vector<IngameGoodConfig> IngameGoodConfigs;

private:
    // The configured survival levels, through the save record this progress belongs to.
    const std::vector<const SurvivalLevel*>& SurvivalLevels() const;
    // The state the level has, or would get when its record is created.
    LevelState StateOf(const SurvivalLevel& level) const;
};

} // namespace gridhold
