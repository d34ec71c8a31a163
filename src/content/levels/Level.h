#pragma once

#include "engine/core/Color.h"

#include <string>

namespace gridhold::engine {
class Localization;
}

namespace gridhold {

// What every playable level has. Id is the name of the level's file; progress keys levels by it.
class Level {
public:
    virtual ~Level() = default;

    const std::string& Id() const { return _id; }
    // First value of the analytics level name.
    int Number() const { return _number; }
    const std::string& Preview() const { return _preview; }
    // Scene of the Normal mode.
    const std::string& SceneName() const { return _sceneName; }
    bool IsLevelOpenedAtStart() const { return _isLevelOpenedAtStart; }
    // Completing the level unlocks the Hardcore campaign mode.
    bool UnlocksHardcore() const { return _unlocksHardcore; }
    const std::string& NameLocalizationKey() const { return _nameLocalizationKey; }
    const std::string& DescLocalizationKey() const { return _descLocalizationKey; }
    // Lives in Normal mode.
    int LifesCount() const { return _lifesCount; }
    // Money at start in Normal mode.
    int StartFunds() const { return _startFunds; }
    const engine::Color& MoneyTagsColor() const { return _moneyTagsColor; }
    const engine::Color& WaveIndicatorColor() const { return _waveIndicatorColor; }

    std::string LocalizedName(const engine::Localization& localization) const;
    std::string LocalizedDescription(const engine::Localization& localization) const;

    // Amber of the floating money tags and the wave indicator.
    static constexpr engine::Color DefaultTagColor {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

protected:
    Level() = default;

private:
    friend class LevelLoader;

    std::string _id;
    int _number = 0;
    std::string _preview;
    std::string _sceneName;
    bool _isLevelOpenedAtStart = false;
    bool _unlocksHardcore = false;
    std::string _nameLocalizationKey;
    std::string _descLocalizationKey;
    int _lifesCount = 0;
    int _startFunds = 0;
    engine::Color _moneyTagsColor = DefaultTagColor;
    engine::Color _waveIndicatorColor = DefaultTagColor;
};

} // namespace gridhold
