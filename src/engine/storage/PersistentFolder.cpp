#include "engine/storage/PersistentFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace gridhold::engine {
namespace {

std::filesystem::path& PlatformDefault()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path Locate()
{
    if (std::filesystem::path folder = Variable(PersistentFolder::OverrideVariable); !folder.empty()) {
        return folder;
    }
    if (!PlatformDefault().empty()) {
        return PlatformDefault();
    }
    // Relative values are invalid by the XDG rules and are skipped like unset ones.
    if (const std::filesystem::path dataHome = Variable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "gridhold";
    }
    if (const std::filesystem::path home = Variable("HOME"); !home.empty()) {
        return home / ".local" / "share" / "gridhold";
    }
    return {};
}

} // namespace

void PersistentFolder::SetPlatformDefault(std::filesystem::path folder)
{
    PlatformDefault() = std::move(folder);
}

std::filesystem::path PersistentFolder::Get()
{
    const std::filesystem::path folder = Locate();
    if (folder.empty()) {
        Log::Error("No data folder: neither {0} nor HOME is set.", OverrideVariable);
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

std::filesystem::path PersistentFolder::File(std::string_view name)
{
    const std::filesystem::path folder = Get();
    return folder.empty() ? folder : folder / name;
}

} // namespace gridhold::engine
