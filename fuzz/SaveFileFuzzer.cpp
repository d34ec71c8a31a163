// The save file: the input is the main save file, with no backup and no temporary copy, loaded
// and validated against the shipped content as at start. Whatever it holds, the game starts with
// a valid progress; and the progress it kept survives being written and read back unchanged.

#include "FuzzTarget.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/Bootstrap.h"
#include "engine/core/Log.h"
#include "game/progress/ProgressManager.h"
#include "game/progress/ProgressSerializer.h"
#include "game/progress/SaveFileSystem.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Files in memory, so that a run costs no disk access.
class MemoryFiles final : public gridhold::SaveFileSystem {
public:
    bool Exists(const std::filesystem::path& path) const override { return _files.contains(path.string()); }
    std::error_code ReadAll(const std::filesystem::path& path, std::string& text) const override
    {
        const auto found = _files.find(path.string());
        if (found == _files.end()) {
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        text = found->second;
        return {};
    }
    std::error_code WriteDurably(const std::filesystem::path& path, std::string_view text) override
    {
        _files[path.string()] = std::string(text);
        return {};
    }
    std::error_code RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        const auto found = _files.find(from.string());
        if (found == _files.end()) {
            return std::make_error_code(std::errc::no_such_file_or_directory);
        }
        _files[to.string()] = std::move(found->second);
        _files.erase(found);
        return {};
    }

private:
    std::map<std::string, std::string> _files;
};

const std::filesystem::path SaveFile = "save/progress.dat";
std::unique_ptr<gridhold::ContentDatabase> content;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridhold::engine::Log::SetConsoleEnabled(false);
    content = gridhold::ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR).Content;
    if (content == nullptr) {
        gridhold::fuzz::Fail("the shipped content does not load");
    }
    content->CreateBootstrap().InitGameSettings();
    std::atexit([] { content.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    MemoryFiles files;
    files.WriteDurably(SaveFile, gridhold::fuzz::AsText(bytes, size));
    gridhold::ProgressManager progress(content->GetLevelSettings(), SaveFile, files);

    const std::string written = gridhold::ProgressSerializer::Write(progress.GetProgress());
    const gridhold::ProgressSerializer::ReadResult reread = gridhold::ProgressSerializer::Read(written);
    if (reread.Progress == nullptr) {
        gridhold::fuzz::Fail("a kept progress was written as a file that does not read: " + reread.Error);
    }
    if (gridhold::ProgressSerializer::Write(*reread.Progress) != written) {
        gridhold::fuzz::Fail("a kept progress changed when written and read back");
    }
    return 0;
}
