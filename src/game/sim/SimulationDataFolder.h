#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace gridhold {

// The folder a headless run keeps its progress and preferences in: the one asked for (created
// when missing), or a fresh temporary one that is removed with the run.
class SimulationDataFolder {
public:
    explicit SimulationDataFolder(const std::optional<std::filesystem::path>& folder);
    SimulationDataFolder(const SimulationDataFolder&) = delete;
    SimulationDataFolder& operator=(const SimulationDataFolder&) = delete;
    ~SimulationDataFolder();

    // Empty when the folder asked for cannot be used or no temporary folder could be made.
    const std::filesystem::path& Path() const { return _path; }
    // Why the path is empty.
    const std::string& Problem() const { return _problem; }

private:
    std::filesystem::path _path;
    std::string _problem;
    bool _temporary = false;
};

} // namespace gridhold
