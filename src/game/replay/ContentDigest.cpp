/*
 * Walks a content folder recursively, sorts the regular files and feeds each one's relative path
 * and bytes into one StateHash.
 */
#include "game/replay/ContentDigest.h"

#include "game/sim/StateHash.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace gridhold {

std::optional<std::uint64_t> ContentDigest::Of(const std::filesystem::path& folder, std::string& error)
{
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (entry->is_regular_file(failure)) {
            files.push_back(entry->path());
        }
    }
    if (failure) {
        error = "the content folder " + folder.string() + " cannot be read: " + failure.message();
        return std::nullopt;
    }
    // The order of directory iteration is unspecified, so without sorting equal folders could give
    // different digests.
    std::sort(files.begin(), files.end());
    StateHash digest;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        // A file that could not be opened has its fail bit set without the end-of-file bit.
        if (!stream.good() && !stream.eof()) {
            error = "the content file " + file.string() + " cannot be read";
            return std::nullopt;
        }
        // The path is relative and uses forward slashes, so where the folder lies does not change
        // the digest.
        digest.Add(std::filesystem::relative(file, folder).generic_string());
        digest.Add(bytes);
    }
    return digest.Value();
}

} // namespace gridhold
