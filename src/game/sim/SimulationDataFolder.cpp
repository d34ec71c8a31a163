#include "game/sim/SimulationDataFolder.h"

#include "engine/storage/PersistentFolder.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace gridhold {

SimulationDataFolder::SimulationDataFolder(const std::optional<std::filesystem::path>& folder)
{
    if (folder) {
        _path = *folder;
    } else {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-sim-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        _path = pattern;
        _temporary = true;
    }
    if (const char* previous = std::getenv(engine::PersistentFolder::OverrideVariable)) {
        _previous = previous;
    }
    ::setenv(engine::PersistentFolder::OverrideVariable, _path.c_str(), 1);
}

SimulationDataFolder::~SimulationDataFolder()
{
    if (_path.empty()) {
        return;
    }
    if (_previous) {
        ::setenv(engine::PersistentFolder::OverrideVariable, _previous->c_str(), 1);
    } else {
        ::unsetenv(engine::PersistentFolder::OverrideVariable);
    }
    if (_temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

} // namespace gridhold
