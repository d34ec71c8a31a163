#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace gridhold {

// The few file operations the save file is built from. Each one reports failure as an error code
// instead of throwing, so the caller can log it and keep the game running. Tests substitute an
// implementation that fails chosen steps to prove no failure loses the last valid save.
class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;

    // True when anything (file or folder) has this name.
    virtual bool Exists(const std::filesystem::path& path) const = 0;

    virtual std::error_code ReadAll(const std::filesystem::path& path, std::string& text) const = 0;

    // Replaces the file's content and flushes it to the storage device before returning, so a
    // later rename never publishes a file whose data is still in flight. Creates the folder.
    virtual std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text) = 0;

    // Atomically renames, replacing any file at `to`, then flushes the folder so the new name
    // itself survives a power cut.
    virtual std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    // The device's file system.
    static SaveFileSystem& Native();
};

} // namespace gridhold
