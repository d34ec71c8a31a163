#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gridhold {

// A 64-bit digest of every file of a content folder, by path and bytes in path order: a
// recorded game replays only on the content it was played with.
class ContentDigest {
public:
    // Nothing, with the reason in `error`, when the folder or one of its files cannot be read.
    static std::optional<std::uint64_t> Of(const std::filesystem::path& folder, std::string& error);
};

} // namespace gridhold
