#include "engine/storage/PersistentFolder.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace gridhold::engine {
namespace {

std::filesystem::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// A folder can exist and still refuse files (a read-only mount, /proc): the saves would then fail
// one by one, long after start-up. A file made and removed at once finds out.
std::error_code ProbeWriting(const std::filesystem::path& folder)
{
    std::string probe = (folder / ".gridhold-probe-XXXXXX").string();
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) {
        return {errno, std::generic_category()};
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
    return {};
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

std::filesystem::path PersistentFolder::Prepare(const std::filesystem::path& folder, std::string* reason)
{
    if (folder.empty()) {
        return {};
    }
    const auto refuse = [&](std::string why) {
        Log::Error("Could not create the data folder {0}: {1}.", folder.string(), why);
        if (reason != nullptr) {
            *reason = std::move(why);
        }
        return std::filesystem::path {};
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return refuse(error.message());
    }
    if (const std::error_code unwritable = ProbeWriting(folder)) {
        return refuse("it takes no new file (" + unwritable.message() + ")");
    }
    return folder;
}

} // namespace gridhold::engine
