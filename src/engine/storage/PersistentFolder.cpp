#include "engine/storage/PersistentFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace gridhold::engine {
namespace {

std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::filesystem::path PersistentFolder::Locate(const std::filesystem::path& platformDefault)
{
    if (std::filesystem::path folder = Variable(OverrideVariable); !folder.empty()) {
        return folder;
    }
    if (!platformDefault.empty()) {
        return platformDefault;
    }
    // Relative values are invalid by the XDG rules and are skipped like unset ones.
    if (const std::filesystem::path dataHome = Variable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "gridhold";
    }
    if (const std::filesystem::path home = Variable("HOME"); !home.empty()) {
        return home / ".local" / "share" / "gridhold";
    }
    Log::Error("No data folder: neither {0} nor HOME is set.", OverrideVariable);
    return {};
}

std::filesystem::path PersistentFolder::Prepare(const std::filesystem::path& folder)
{
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        Log::Error("Could not create the data folder {0}: {1}.", folder.string(), error.message());
        return {};
    }
    return folder;
}

} // namespace gridhold::engine
