/*
 * Builds a disposable copy of the shipped data, lets a fuzz target overwrite single files in it,
 * and deletes the whole folder at the end.
 */
#include "ScratchData.h"

#include "FuzzTarget.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace gridhold::fuzz {

ScratchData::ScratchData()
{
    // mkdtemp replaces the X characters in place, so the path needs a writable string, which then
    // holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot make a temporary folder");
    }
    _root = pattern;
    _path = _root / "data";
    std::filesystem::create_directory(_path);
    for (const auto& entry : std::filesystem::directory_iterator(GRIDHOLD_DATA_SOURCE_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "art" && name != "audio") {
            std::filesystem::copy(entry.path(), _path / name, std::filesystem::copy_options::recursive);
        }
    }
}

ScratchData::~ScratchData()
{
    // The error_code overload reports a failed removal without throwing, as an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void ScratchData::Write(const std::filesystem::path& file, std::string_view text) const
{
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace gridhold::fuzz
