#pragma once

#include <string>
#include <vector>

namespace gridhold::engine {
class Localization;
class PreferenceStore;
}

namespace gridhold {

class SimpleTipsSettings;

// The loading screen's tips in turn: each tip once per round, in the order kept in the player's
// preferences, and each tip's text variants in turn across showings and restarts.
class SimpleTipsRotation {
public:
    static constexpr const char* TipIndexKey = "TipIndex";
    static constexpr const char* SequenceKey = "TipsSequence";
    static constexpr const char* VariantKeyPrefix = "TIP_VAR_";

    // Reads where the rotation stood; a stored order that names a tip the settings lack falls
    // back to the authored order.
    SimpleTipsRotation(const SimpleTipsSettings& settings, engine::PreferenceStore& preferences);

    // The next tip's text (empty when there are no tips).
    std::string GetSimpleTip(const engine::Localization& texts);
    // Writes where the rotation stands.
    void SaveState();

    // A tip's text variants in turn, for every kind of tip: the translation of the key at
    // `variant` (the first when out of range; empty without keys), then `variant` moves on to
    // the next, round, and is stored under VariantKeyPrefix + id.
    static std::string TakeVariant(const std::string& id, const std::vector<std::string>& keys, int& variant,
                                   engine::PreferenceStore& preferences, const engine::Localization& texts);

private:
    void ResetSequence();
    std::string GetTipText(std::size_t tip, const engine::Localization& texts);

    const SimpleTipsSettings* _settings;
    engine::PreferenceStore* _preferences;
    // Indices into the authored list, in the order the tips are shown.
    std::vector<std::size_t> _sequence;
    std::vector<int> _variantIndex;
    std::size_t _tipIndex = 0;
};

} // namespace gridhold
