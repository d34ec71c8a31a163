#include "game/sim/SimulationDataFolder.h"

#include "engine/storage/PersistentFolder.h"

#include <string>
#include <system_error>

#include <unistd.h>

namespace gridhold {

SimulationDataFolder::SimulationDataFolder(const std::optional<std::filesystem::path>& folder)
{
    if (folder) {
        _path = engine::PersistentFolder::Prepare(*folder);
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        _path = pattern;
        _temporary = true;
    }
}

SimulationDataFolder::~SimulationDataFolder()
{
    if (_temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

} // namespace gridhold
