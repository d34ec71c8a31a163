/*
 * Keeps survival level states and currency balances in short lists of records, looked up by id.
 * The non-const methods create a missing record, while the const queries work out the state it
 * would start with and add nothing. Completing a level opens its children, and OpenLevel announces
 * each of them through OnLevelOpened unless it is already completed.
 */
#include "game/progress/SurvivalProgress.h"

#include "game/progress/RecordLookup.h"
#include "game/progress/SaturatingMath.h"

#include "content/levels/LevelSettings.h"
#include "content/levels/SurvivalLevel.h"
#include "game/progress/PlayerProgress.h"

#include <algorithm>

namespace gridhold {
const std::vector<const SurvivalLevel*>& SurvivalProgress::SurvivalLevels() const
{
    static const std::vector<const SurvivalLevel*> none;
    const LevelSettings* settings = GetPlayerProgress() != nullptr ? GetPlayerProgress()->Settings() : nullptr;
    return settings != nullptr ? settings->SurvivalLevels() : none;
}

SurvivalLevelConfig& SurvivalProgress::GetLevelConfig(const SurvivalLevel& level)
{
    if (SurvivalLevelConfig* existing = FindRecordById(LevelConfigs, level.Id())) {
        return *existing;
    }
    // Appending may move the whole vector, so a reference from an earlier call must not be kept
    // across this one.
    return LevelConfigs.emplace_back(level);
}

LevelState SurvivalProgress::StateOf(const SurvivalLevel& level) const
{
    const SurvivalLevelConfig* config = FindRecordById(LevelConfigs, level.Id());
    // A temporary record yields the starting state, so asking about an unseen level leaves the
    // save record unchanged.
    return config != nullptr ? config->State : SurvivalLevelConfig(level).State;
}

void SurvivalProgress::OpenLevel(const SurvivalLevel& level)
{
    // A completed level is not set back to Opened; an already opened one passes and raises the
    // event again.
    if (GetLevelState(level) == LevelState::Completed) {
        return;
    }
    SetLevelState(level, LevelState::Opened);
    OnLevelOpened.Raise(level);
}

void SurvivalProgress::CompleteLevel(const SurvivalLevel& level)
{
    // Only an opened level can be completed, so a second call does not open the children again.
    if (GetLevelState(level) != LevelState::Opened) {
        return;
    }
    SetLevelState(level, LevelState::Completed);
    for (const SurvivalLevel* child : level.ChildLevels()) {
        OpenLevel(*child);
    }
}

const SurvivalLevel* SurvivalProgress::GetCurrentLevel() const
{
    const auto& levels = SurvivalLevels();
    // Searching from the back finds the last one: Opened, Opened, Closed gives the second level.
    const auto last = std::find_if(levels.rbegin(), levels.rend(),
                                   [this](const SurvivalLevel* level) { return StateOf(*level) == LevelState::Opened; });
    if (last != levels.rend()) {
        return *last;
    }
    return levels.empty() ? nullptr : levels.front();
}

const SurvivalLevel* SurvivalProgress::GetNextLevel() const
{
    const auto& levels = SurvivalLevels();
    const auto first = std::find_if(levels.begin(), levels.end(),
                                    [this](const SurvivalLevel* level) { return StateOf(*level) == LevelState::Closed; });
    if (first != levels.end()) {
        return *first;
    }
    return levels.empty() ? nullptr : levels.front();
}

bool SurvivalProgress::HasLevelToOpen() const
{
    const auto& levels = SurvivalLevels();
    return std::any_of(levels.begin(), levels.end(),
                       [this](const SurvivalLevel* level) { return StateOf(*level) == LevelState::Closed; });
}

std::int64_t SurvivalProgress::GetCurrencyBalance(std::string_view currencyId)
{
    // Even a query adds a record with default values for an unknown currency, so this method
    // cannot be const.
    return FindOrAddRecordById(CurrencyBalances, currencyId).Balance;
}

void SurvivalProgress::GiveCurrency(std::string_view currencyId, std::int64_t amount)
{
    std::int64_t& balance = FindOrAddRecordById(CurrencyBalances, currencyId).Balance;
    balance = SaturatingAdd(balance, amount);
}

void SurvivalProgress::TakeCurrency(std::string_view currencyId, std::int64_t amount)
{
    std::int64_t& balance = FindOrAddRecordById(CurrencyBalances, currencyId).Balance;
    balance = SaturatingSubtract(balance, amount);
}

} // namespace gridhold
