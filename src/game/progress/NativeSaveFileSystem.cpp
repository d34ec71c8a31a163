#include "game/progress/NativeSaveFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace gridhold {
namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Closes the descriptor on every path out; Close() reports the error a deferred write can raise.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

    std::error_code Close()
    {
        const int result = ::close(std::exchange(_descriptor, -1));
        return result == 0 ? std::error_code() : LastError();
    }

private:
    int _descriptor;
};

std::error_code FlushFolder(const std::filesystem::path& folder)
{
    FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) {
        return LastError();
    }
    if (::fsync(directory.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        // Some file systems cannot flush a folder (EINVAL, ENOTSUP); the rename is as durable as
        // they make it, which is not a failure of this save.
        return LastError();
    }
    return {};
}

} // namespace

bool NativeSaveFileSystem::Exists(const std::filesystem::path& path) const
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::error_code NativeSaveFileSystem::ReadAll(const std::filesystem::path& path, std::string& text) const
{
    text.clear();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        return LastError();
    }
    char buffer[16 * 1024];
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) {
            return {};
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

std::error_code NativeSaveFileSystem::WriteDurably(const std::filesystem::path& path, std::string_view text)
{
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            return error;
        }
    }
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        return LastError();
    }
    while (!text.empty()) {
        const ssize_t count = ::write(file.Get(), text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    if (::fsync(file.Get()) != 0) {
        return LastError();
    }
    return file.Close();
}

std::error_code NativeSaveFileSystem::RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return LastError();
    }
    return FlushFolder(to.parent_path());
}

SaveFileSystem& SaveFileSystem::Native()
{
    static NativeSaveFileSystem native;
    return native;
}

} // namespace gridhold
