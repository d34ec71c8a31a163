#pragma once

#include "game/progress/NamedValueStore.h"

#include <string>
#include <string_view>

namespace gridhold {

class PlayerProgress;

// What every progress record shares: its identity, whether the player has entered it, and named
// values that other systems keep in the save (one-shot flags, counters). A record reaches the file
// only through the save record it belongs to (the back reference).
class ProgressBase : public NamedValueStore {
public:
    ProgressBase() = default;
    ProgressBase(std::string id, std::string name) : Id(std::move(id)), Name(std::move(name)) {}
    ProgressBase(const ProgressBase&) = delete;
    ProgressBase& operator=(const ProgressBase&) = delete;
    virtual ~ProgressBase() = default;

    // Removes the key from the integers and strings; flags are kept.
    void DeleteKey(std::string_view key);

    // Saves the whole save record this progress belongs to; false, logged, when it did not
    // reach the save file.
    bool Sync();
    void SetPlayerProgress(PlayerProgress* playerProgress) { _playerProgress = playerProgress; }
    PlayerProgress* GetPlayerProgress() const { return _playerProgress; }

    bool IsInitialized = false;
    std::string Id;
    std::string Name;

private:
    PlayerProgress* _playerProgress = nullptr;
};

} // namespace gridhold
