#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace gridhold::engine {

// Files that are never left half written. Write puts the text in a temporary sibling, flushes it
// to the device, renames it over the target and flushes the folder, so after a crash or a power
// cut the file holds either its old or its new content. Failures come back as error codes.
class AtomicFile {
public:
    static std::error_code Write(const std::filesystem::path& path, std::string_view text);
    static std::error_code Read(const std::filesystem::path& path, std::string& text);

    // The sibling Write goes through: the path with ".tmp" appended.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // The steps of Write, for files that keep their own temporary and backup copies.
    // WriteDurably replaces the content and flushes it before returning (creating the folder);
    // RenameDurably renames over any file at `to`, then flushes the folder so the name survives.
    static std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text);
    static std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);
};

} // namespace gridhold::engine
