#pragma once

#include <vector>

namespace gridhold {

class GameSettingsBase;

// Initialises the global settings assets, in list order, when the game starts.
class Bootstrap {
public:
    explicit Bootstrap(std::vector<GameSettingsBase*> gameSettingsItem) : _gameSettingsItem(std::move(gameSettingsItem)) {}

    // Logs "StartInitGame" and calls Init on every settings asset.
    void InitGameSettings();

private:
    std::vector<GameSettingsBase*> _gameSettingsItem;
};

} // namespace gridhold
