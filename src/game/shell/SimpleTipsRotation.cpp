/*
 * Restores the rotation from the preferences, hands out tips by walking an index along a sequence
 * of tip numbers, and writes both back on request. Two kinds of state are stored at different
 * times: a tip's variant as soon as it is taken, the sequence and its index only in SaveState. A
 * caller that skips SaveState therefore resumes at an older tip but with the newer variants.
 */
#include "game/shell/SimpleTipsRotation.h"

#include "content/texts/SimpleTipsSettings.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/PreferenceStore.h"

#include <charconv>
#include <numeric>
#include <optional>
#include <string_view>

namespace gridhold {
namespace {

// The stored order, or nothing when any part of it is not an index of the list.
std::optional<std::vector<std::size_t>> ParseSequence(std::string_view text, std::size_t count)
{
    // With 3 tips, "2 0 1" gives {2, 0, 1}, while "2 0 3" gives nothing, since 3 is out of range.
    // Two spaces in a row also reject the whole text, because the empty part between them is no
    // number. Empty text gives an empty sequence, which the constructor tests for separately.
    std::vector<std::size_t> sequence;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view part = text.substr(0, space);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
        if (error != std::errc {} || end != part.data() + part.size() || index >= count) {
            return std::nullopt;
        }
        sequence.push_back(index);
        text = space == std::string_view::npos ? std::string_view {} : text.substr(space + 1);
    }
    return sequence;
}

} // namespace

SimpleTipsRotation::SimpleTipsRotation(const SimpleTipsSettings& settings, engine::PreferenceStore& preferences)
    : _settings(&settings), _preferences(&preferences)
{
    const auto& tips = settings.SimpleTips();
    for (const SimpleTip& tip : tips) {
        // Filled in the authored order, so one tip number indexes both this list and the settings'
        // tips.
        _variantIndex.push_back(preferences.GetInt(VariantKeyPrefix + tip.Id(), 0));
    }
    const int storedIndex = preferences.GetInt(TipIndexKey, 0);
    // A negative index would turn into a huge unsigned one; the tip count stands in for it and is
    // caught by the range check below.
    _tipIndex = storedIndex < 0 ? tips.size() : static_cast<std::size_t>(storedIndex);
    const std::string stored = preferences.GetString(SequenceKey, "");
    const auto sequence = ParseSequence(stored, tips.size());
    if (stored.empty() || !sequence) {
        ResetSequence();
    } else {
        _sequence = *sequence;
    }
    // Keeps the index inside the sequence, which GetSimpleTip relies on when it reads without a
    // check. With no tips both end up empty and zero.
    if (_tipIndex >= _sequence.size()) {
        _tipIndex = 0;
        ResetSequence();
    }
}

void SimpleTipsRotation::ResetSequence()
{
    _sequence.resize(_settings->SimpleTips().size());
    std::iota(_sequence.begin(), _sequence.end(), std::size_t {0});
}

std::string SimpleTipsRotation::GetSimpleTip(const engine::Localization& texts)
{
    if (_sequence.empty()) {
        return {};
    }
    std::string text = GetTipText(_sequence[_tipIndex], texts);
    // Moves on after reading, so the index names the next tip to show. Past the last one a new
    // round starts in the authored order, whatever order was stored.
    if (++_tipIndex >= _sequence.size()) {
        ResetSequence();
        _tipIndex = 0;
    }
    return text;
}

std::string SimpleTipsRotation::GetTipText(std::size_t tip, const engine::Localization& texts)
{
    const SimpleTip& shown = _settings->SimpleTips()[tip];
    return TakeVariant(shown.Id(), shown.TextLocalizationKeys(), _variantIndex[tip], *_preferences, texts);
}

std::string SimpleTipsRotation::TakeVariant(const std::string& id, const std::vector<std::string>& keys, int& variant,
                                            engine::PreferenceStore& preferences, const engine::Localization& texts)
{
    if (keys.empty()) {
        return {};
    }
    // The stored number may no longer fit if the tip now has fewer texts.
    if (variant < 0 || static_cast<std::size_t>(variant) >= keys.size()) {
        variant = 0;
    }
    std::string text = texts.Translate(keys[static_cast<std::size_t>(variant)]);
    // With 3 keys the variant goes 0, 1, 2 and back to 0. It is the next variant that gets stored,
    // so a restart does not repeat the text just shown.
    variant = (variant + 1) % static_cast<int>(keys.size());
    preferences.SetInt(VariantKeyPrefix + id, variant);
    return text;
}

void SimpleTipsRotation::SaveState()
{
    std::string sequence;
    for (const std::size_t index : _sequence) {
        sequence += (sequence.empty() ? "" : " ") + std::to_string(index);
    }
    _preferences->SetInt(TipIndexKey, static_cast<int>(_tipIndex));
    _preferences->SetString(SequenceKey, sequence);
}

} // namespace gridhold
