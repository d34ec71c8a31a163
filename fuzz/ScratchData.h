#pragma once

#include <filesystem>
#include <string_view>

namespace gridhold::fuzz {

// A private copy of the shipped data folder for the run of one fuzz target, in a fresh temporary
// folder that is removed when the copy goes. Art and sound are left out: no loader reads them.
class ScratchData {
public:
    ScratchData();
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
    ~ScratchData();

    const std::filesystem::path& Path() const { return _path; }
    // Replaces one file of the copy (a data-relative path the target chose, never the input's).
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _root;
    std::filesystem::path _path;
};

} // namespace gridhold::fuzz
