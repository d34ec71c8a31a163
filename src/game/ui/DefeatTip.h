#pragma once

#include <chrono>
#include <string>

namespace gridhold::engine {
class Localization;
class PreferenceStore;
} // namespace gridhold::engine

namespace gridhold {

class CampaignLevel;
class LevelTipsSettings;

// The tip the defeat menu offers after losing a level: the first special tip about that level
// (tips about one level weigh alike) that has not been shown for half a day, each showing the
// tip's next text variant. The rotation and the time each tip was last shown (UTC, round-trip
// ISO 8601 with seven fractional digits) live in the preferences.
class DefeatTips {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* LastSeenKeyPrefix = "TIP_VAR_LAST_";
    // A tip shown rests this long before it is offered again.
    static constexpr std::chrono::hours RestTime {12};

    DefeatTips(const LevelTipsSettings& tips, engine::PreferenceStore& preferences) : _tips(&tips), _preferences(&preferences) {}

    // The text to show after losing `level` at `now`, noted as shown then; empty when no tip
    // fits.
    std::string Take(const CampaignLevel* level, Clock::time_point now, const engine::Localization& texts);

    static std::string FormatTime(Clock::time_point time);

private:
    const LevelTipsSettings* _tips;
    engine::PreferenceStore* _preferences;
};

} // namespace gridhold
