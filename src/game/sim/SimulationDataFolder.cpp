/*
 * Settles on one folder at construction and deletes it at destruction only if it was made here, so
 * a folder the caller named is kept.
 */
#include "game/sim/SimulationDataFolder.h"

#include "engine/storage/PersistentFolder.h"

#include <string>
#include <system_error>

#include <unistd.h>

namespace gridhold {

SimulationDataFolder::SimulationDataFolder(const std::optional<std::filesystem::path>& folder)
{
    if (folder) {
        std::string reason;
        _path = engine::PersistentFolder::Prepare(*folder, &reason);
        if (_path.empty()) {
            _problem = "the data folder " + folder->string() + " cannot be used: " + reason;
        }
        return;
    }
    // mkdtemp replaces the X's in place, so it needs a writable buffer, which then holds the real
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
        _path = pattern;
        _temporary = true;
    } else {
        _problem = "no temporary folder for the run's progress could be made";
    }
}

SimulationDataFolder::~SimulationDataFolder()
{
    if (_temporary) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
}

} // namespace gridhold
