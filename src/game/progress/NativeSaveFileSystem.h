#pragma once

#include "game/progress/SaveFileSystem.h"

namespace gridhold {

// POSIX files: every write is flushed with fsync, and every rename is followed by a flush of the
// folder, which is what makes a rename survive a power cut.
class NativeSaveFileSystem final : public SaveFileSystem {
public:
    bool Exists(const std::filesystem::path& path) const override;
    std::error_code ReadAll(const std::filesystem::path& path, std::string& text) const override;
    std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text) override;
    std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

} // namespace gridhold
