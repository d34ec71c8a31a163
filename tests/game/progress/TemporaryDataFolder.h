#pragma once

#include "engine/storage/ScratchFolder.h"

#include <filesystem>

namespace gridhold::test {

// A fresh folder for a test's save files, removed with the object.
class TemporaryDataFolder {
public:
    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path Main() const { return Path() / "save.dat"; }
    std::filesystem::path Backup() const { return Path() / "save.dat.bak"; }
    std::filesystem::path Temporary() const { return Path() / "save.dat.tmp"; }

private:
    engine::testing::ScratchFolder _folder;
};

} // namespace gridhold::test
