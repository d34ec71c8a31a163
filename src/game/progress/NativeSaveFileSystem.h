#pragma once

#include "game/progress/SaveFileSystem.h"

namespace gridhold {

// The device's files, through the engine's durable writes and renames.
class NativeSaveFileSystem final : public SaveFileSystem {
public:
    bool Exists(const std::filesystem::path& path) const override;
    std::error_code ReadAll(const std::filesystem::path& path, std::string& text) const override;
    std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text) override;
    std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

} // namespace gridhold
