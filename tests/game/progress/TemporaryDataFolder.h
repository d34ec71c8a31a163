#pragma once

#include "engine/storage/PersistentFolder.h"
#include "engine/storage/ScopedVariable.h"
#include "engine/storage/ScratchFolder.h"

#include <filesystem>

namespace gridhold::test {

// A fresh folder that is the persistent data folder while the object lives.
class TemporaryDataFolder {
public:
    const std::filesystem::path& Path() const { return _folder.Path(); }
    std::filesystem::path Main() const { return Path() / "save.dat"; }
    std::filesystem::path Backup() const { return Path() / "save.dat.bak"; }
    std::filesystem::path Temporary() const { return Path() / "save.dat.tmp"; }

private:
    engine::testing::ScratchFolder _folder;
    engine::testing::ScopedVariable _dataFolder {engine::PersistentFolder::OverrideVariable, _folder.Path().string()};
};

} // namespace gridhold::test
