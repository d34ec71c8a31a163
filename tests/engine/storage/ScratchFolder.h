/*
 * Gives a test a folder of its own under the system's temporary directory, with helpers that read
 * and write whole files.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace gridhold::engine::testing {

// A fresh empty folder, removed with everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp creates the folder and replaces the six X in place to make the name unique, so
        // it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-engine-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        // The overload with an error_code reports a failed removal there instead of throwing out
        // of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    static void WriteText(const std::filesystem::path& file, const std::string& text)
    {
        // The unnamed stream is closed at the end of the statement, so its buffer is flushed
        // before the method returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string ReadText(const std::filesystem::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path _path;
};

} // namespace gridhold::engine::testing
