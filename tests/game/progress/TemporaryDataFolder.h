#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace gridhold::test {

// A fresh folder that is the persistent data folder while the object lives.
class TemporaryDataFolder {
public:
    TemporaryDataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-progress-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
        if (const char* previous = std::getenv("GRIDHOLD_DATA_DIR")) {
            _previous = previous;
        }
        ::setenv("GRIDHOLD_DATA_DIR", _path.c_str(), 1);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder()
    {
        if (_previous) {
            ::setenv("GRIDHOLD_DATA_DIR", _previous->c_str(), 1);
        } else {
            ::unsetenv("GRIDHOLD_DATA_DIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path Main() const { return _path / "save.dat"; }
    std::filesystem::path Backup() const { return _path / "save.dat.bak"; }
    std::filesystem::path Temporary() const { return _path / "save.dat.tmp"; }

private:
    std::filesystem::path _path;
    std::optional<std::string> _previous;
};

} // namespace gridhold::test
