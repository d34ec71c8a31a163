/*
 * Picks a tip for a lost level and remembers when it was shown. Take reads each matching tip's
 * last time through ParseTime, gives resting tips no weight, and writes the chosen tip's new time
 * with FormatTime, so the two functions must agree on the text form. All state between calls lives
 * in the preferences, under keys ending in the tip's id.
 */
#include "game/ui/DefeatTip.h"

#include "content/texts/LevelTip.h"
#include "content/texts/LevelTipsSettings.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shell/SimpleTipsRotation.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

namespace gridhold {

namespace {

using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;

constexpr float LevelTipWeight = 0.8f;

// A time written by FormatTime, or with another zone offset or none (taken as UTC); nothing
// when the text is not such a time.
std::optional<DefeatTips::Clock::time_point> ParseTime(const std::string& text)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int read = 0;
    // The %n stores how many characters were read and is not counted in the result, so six means
    // that every field was found. Empty text fails here too.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%n", &year, &month, &day, &hours, &minutes, &seconds, &read) != 6) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date {std::chrono::year {year}, std::chrono::month {month}, std::chrono::day {day}};
    // The date check refuses days such as 30 February. The tests for negative values are needed
    // because %2d also accepts a sign.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59 || hours < 0 || minutes < 0 || seconds < 0) {
        return std::nullopt;
    }
    std::size_t at = static_cast<std::size_t>(read);
    Ticks fraction {0};
    if (at < text.size() && text[at] == '.') {
        // The first decimal is worth 1,000,000 ticks of 100 nanoseconds, so ".25" gives 2,500,000.
        // After seven digits the scale is 0, and further digits are read but add nothing.
        long long scale = 1'000'000;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            fraction += Ticks {(text[at] - '0') * scale};
            scale /= 10;
        }
    }
    std::chrono::minutes offset {0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int offsetHours = 0;
        int offsetMinutes = 0;
        int offsetRead = 0;
        if (std::sscanf(text.c_str() + at + 1, "%2d:%2d%n", &offsetHours, &offsetMinutes, &offsetRead) != 2) {
            return std::nullopt;
        }
        offset = std::chrono::hours {offsetHours} + std::chrono::minutes {offsetMinutes};
        offset = text[at] == '-' ? -offset : offset;
        at += 1 + static_cast<std::size_t>(offsetRead);
    }
    // Anything left after the zone makes the whole text invalid.
    if (at != text.size()) {
        return std::nullopt;
    }
    const auto local = std::chrono::sys_days {date} + std::chrono::hours {hours} + std::chrono::minutes {minutes}
                       + std::chrono::seconds {seconds} + fraction;
    // Local time is ahead of UTC by the offset, so it is subtracted: 12:00 at +02:00 becomes 10:00
    // UTC.
    return std::chrono::time_point_cast<DefeatTips::Clock::duration>(local - offset);
}

} // namespace

std::string DefeatTips::FormatTime(Clock::time_point time)
{
    const auto ticks = std::chrono::floor<Ticks>(time);
    // Rounding down, not towards zero, keeps the time of day positive for dates before 1970 as
    // well.
    const auto days = std::chrono::floor<std::chrono::days>(ticks);
    const std::chrono::year_month_day date {days};
    const std::chrono::hh_mm_ss clock {ticks - days};
    // Subseconds are counted in ticks, so the padding to seven digits matters: 0.05 seconds is
    // 500000 ticks and is written as 0500000.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::string DefeatTips::Take(const CampaignLevel* level, Clock::time_point now, const engine::Localization& texts)
{
    if (level == nullptr) {
        return {};
    }
    const LevelTip* chosen = nullptr;
    float chosenWeight = 0.0f;
    for (const auto& tip : _tips->SpecialTips()) {
        const auto* levelTip = dynamic_cast<const LevelTip*>(tip.get());
        // Levels are compared by address, so the caller must pass the same object the tip refers
        // to.
        if (levelTip == nullptr || levelTip->TargetLevel() != level) {
            continue;
        }
        const auto lastSeen = ParseTime(_preferences->GetString(LastSeenKeyPrefix + levelTip->Id()));
        // A tip with no readable time counts as not yet shown. One shown 11 hours ago weighs 0,
        // and one shown exactly 12 hours ago is offered again.
        const float weight = lastSeen && now - *lastSeen < RestTime ? 0.0f : LevelTipWeight;
        // Equal weights keep the first in the list.
        if (weight > chosenWeight) {
            chosen = levelTip;
            chosenWeight = weight;
        }
    }
    // A weight of 0 never beats the starting 0, so nothing is chosen when every matching tip is
    // resting.
    if (chosen == nullptr) {
        return {};
    }
    int variant = _preferences->GetInt(SimpleTipsRotation::VariantKeyPrefix + chosen->Id(), 0);
    std::string text = SimpleTipsRotation::TakeVariant(chosen->Id(), chosen->TextLocalizationKeys(), variant, *_preferences, texts);
    // Only the chosen tip gets a new time; the others keep their own rest periods.
    _preferences->SetString(LastSeenKeyPrefix + chosen->Id(), FormatTime(now));
    return text;
}

} // namespace gridhold
