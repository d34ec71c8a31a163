#pragma once

#include "content/Enums.h"

namespace gridhold {

// States kept in the save file. The numbers are the stored integers and must never change.

enum class LevelState { Unknown = 0, Closed = 1, Opened = 2, Completed = 3 };
enum class UpgradeState { Unknown = 0, Closed = 1, Opened = 2 };
// Whether a tower or ability is available in a campaign.
enum class ItemState { Closed = 0, Opened = 1 };
// Which of a campaign's two records is played.
enum class CampaignMode { Normal = 0, Hardcore = 1 };

template <>
struct EnumNames<LevelState> {
    static constexpr auto Values = std::to_array<std::pair<LevelState, std::string_view>>(
        {{LevelState::Unknown, "Unknown"}, {LevelState::Closed, "Closed"}, {LevelState::Opened, "Opened"},
         {LevelState::Completed, "Completed"}});
};

template <>
struct EnumNames<UpgradeState> {
    static constexpr auto Values = std::to_array<std::pair<UpgradeState, std::string_view>>(
        {{UpgradeState::Unknown, "Unknown"}, {UpgradeState::Closed, "Closed"}, {UpgradeState::Opened, "Opened"}});
};

template <>
struct EnumNames<ItemState> {
    static constexpr auto Values = std::to_array<std::pair<ItemState, std::string_view>>(
        {{ItemState::Closed, "Closed"}, {ItemState::Opened, "Opened"}});
};

template <>
struct EnumNames<CampaignMode> {
    static constexpr auto Values = std::to_array<std::pair<CampaignMode, std::string_view>>(
        {{CampaignMode::Normal, "Normal"}, {CampaignMode::Hardcore, "Hardcore"}});
};

} // namespace gridhold
