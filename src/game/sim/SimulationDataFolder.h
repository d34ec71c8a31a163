#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gridhold {

// The folder a headless run keeps its progress and preferences in: the one asked for, or a
// fresh temporary one that is removed with the run. The game finds it through the data folder
// override, which is set while the object lives and given back afterwards.
class SimulationDataFolder {
public:
    explicit SimulationDataFolder(const std::optional<std::filesystem::path>& folder);
    SimulationDataFolder(const SimulationDataFolder&) = delete;
    SimulationDataFolder& operator=(const SimulationDataFolder&) = delete;
    ~SimulationDataFolder();

    // False when no temporary folder could be made.
    bool IsUsable() const { return !_path.empty(); }

private:
    std::filesystem::path _path;
    bool _temporary = false;
    std::optional<std::string> _previous;
};

} // namespace gridhold
