/*
 * Replaces and reads whole files through POSIX calls, turning errno into std::error_code. Write
 * chains WriteDurably and RenameDurably, and the order matters: the data is flushed before the
 * rename gives it the real name, and the folder is flushed after it. FileDescriptor closes the
 * descriptor on early returns, while the successful write path closes it explicitly to see the
 * result.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace gridhold::engine {
namespace {

// Call it straight after the failing call, before another one can overwrite errno. In a return
// statement the value is built before a local FileDescriptor's destructor runs.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Closes on every path out; Close() reports the error a deferred write can still raise.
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
        // The member becomes -1 before the result is known, so the destructor does not close the
        // same number again even when close fails.
        return ::close(std::exchange(_descriptor, -1)) == 0 ? std::error_code() : LastError();
    }

private:
    int _descriptor;
};

std::error_code WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        // A write may accept less than it was given: if 4 of 10 bytes are taken, the next round
        // offers the remaining 6.
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code FlushFolder(const std::filesystem::path& folder)
{
    // A bare file name such as "a.json" has an empty parent path, which stands for the current
    // folder.
    FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) {
        return LastError();
    }
    // Some file systems cannot flush a folder; the rename is then as durable as they make it.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return LastError();
    }
    return {};
}

} // namespace

std::error_code AtomicFile::Write(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path temporary = TemporaryPath(path);
    std::error_code error = WriteDurably(temporary, text);
    if (!error) {
        error = RenameDurably(temporary, path);
    }
    // This also runs when the folder flush fails after a successful rename. The target then
    // already has the new content, and the temporary name no longer exists.
    if (error) {
        // unlink, not remove: a folder that happens to carry the temporary name is not ours.
        ::unlink(temporary.c_str());
    }
    return error;
}

std::error_code AtomicFile::Read(const std::filesystem::path& path, std::string& text)
{
    // Cleared first, so a failed open leaves the text empty; a read that fails midway leaves the
    // bytes read so far.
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

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    // Appended to the full name, so the temporary stays in the target's folder and the rename does
    // not have to move data elsewhere.
    temporary += ".tmp";
    return temporary;
}

std::error_code AtomicFile::WriteDurably(const std::filesystem::path& path, std::string_view text)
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
    error = WriteAll(file.Get(), text);
    if (error) {
        return error;
    }
    if (::fsync(file.Get()) != 0) {
        return LastError();
    }
    return file.Close();
}

std::error_code AtomicFile::RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return LastError();
    }
    return FlushFolder(to.parent_path());
}

} // namespace gridhold::engine
