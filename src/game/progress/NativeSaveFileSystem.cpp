#include "game/progress/NativeSaveFileSystem.h"

#include "engine/storage/AtomicFile.h"

namespace gridhold {

using engine::AtomicFile;

bool NativeSaveFileSystem::Exists(const std::filesystem::path& path) const
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::error_code NativeSaveFileSystem::ReadAll(const std::filesystem::path& path, std::string& text) const
{
    // A device or a pipe standing where a save file should be would be read forever.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error && status.type() != std::filesystem::file_type::regular) {
        text.clear();
        return std::make_error_code(std::filesystem::is_directory(status) ? std::errc::is_a_directory
                                                                            : std::errc::invalid_argument);
    }
    return AtomicFile::Read(path, text);
}

std::error_code NativeSaveFileSystem::WriteDurably(const std::filesystem::path& path, std::string_view text)
{
    return AtomicFile::WriteDurably(path, text);
}

std::error_code NativeSaveFileSystem::RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return AtomicFile::RenameDurably(from, to);
}

SaveFileSystem& SaveFileSystem::Native()
{
    // Stateless: every call goes straight to the file system, so one serves every thread.
    static NativeSaveFileSystem native;
    return native;
}

} // namespace gridhold
