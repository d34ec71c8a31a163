// The save file: the input takes one of the three copies the game keeps (main, backup,
// temporary; the input's first byte picks which) and a valid save of a played campaign the other
// two; the copies are loaded and validated against the shipped content as at start. Whatever the
// input holds, the game starts from a valid save it found: the input's when that is valid on its
// own, else the other copies', never a new progress in place of a valid one. And the progress it
// kept survives being written and read back unchanged.

#include "FuzzTarget.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/Bootstrap.h"
#include "engine/core/Log.h"
#include "game/progress/ProgressManager.h"
#include "game/progress/ProgressSerializer.h"
#include "game/progress/SaveFileSystem.h"

#include <fstream>
#include <iterator>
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
const std::filesystem::path Copies[] {SaveFile, "save/progress.dat.bak", "save/progress.dat.tmp"};
std::unique_ptr<gridhold::ContentDatabase> content;
std::string validSave;
// What starting from the valid save alone, or from nothing, keeps.
std::string validKept;
std::string freshKept;

// The progress a start keeps from these copies, as the save file would write it.
std::string Kept(MemoryFiles& files)
{
    gridhold::ProgressManager progress(content->GetLevelSettings(), SaveFile, files);
    return gridhold::ProgressSerializer::Write(progress.GetProgress());
}

std::string KeptFrom(std::string_view mainCopy)
{
    MemoryFiles files;
    if (!mainCopy.empty()) {
        files.WriteDurably(SaveFile, mainCopy);
    }
    return Kept(files);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridhold::engine::Log::SetConsoleEnabled(false);
    content = gridhold::ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR).Content;
    if (content == nullptr) {
        gridhold::fuzz::Fail("the shipped content does not load");
    }
    content->CreateBootstrap().InitGameSettings();
    std::ifstream stream(GRIDHOLD_FUZZ_VALID_SAVE, std::ios::binary);
    validSave.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    validKept = KeptFrom(validSave);
    freshKept = KeptFrom({});
    if (validSave.empty() || validKept == freshKept) {
        gridhold::fuzz::Fail("the valid save does not load");
    }
    std::atexit([] { content.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    std::string_view input = gridhold::fuzz::AsText(bytes, size);
    if (input.empty()) {
        return 0;
    }
    const std::size_t slot = static_cast<unsigned char>(input.front()) % std::size(Copies);
    input.remove_prefix(1);
    MemoryFiles files;
    for (std::size_t copy = 0; copy < std::size(Copies); ++copy) {
        files.WriteDurably(Copies[copy], copy == slot ? input : std::string_view(validSave));
    }
    const std::string kept = Kept(files);
    if (kept != validKept) {
        const std::string inputAlone = KeptFrom(input);
        if (inputAlone == freshKept) {
            gridhold::fuzz::Fail("a broken copy cost the valid save of the other copies");
        }
        if (kept != inputAlone) {
            gridhold::fuzz::Fail("the start kept neither the valid copies nor the input");
        }
    }

    const gridhold::ProgressSerializer::ReadResult reread = gridhold::ProgressSerializer::Read(kept);
    if (reread.Progress == nullptr) {
        gridhold::fuzz::Fail("a kept progress was written as a file that does not read: " + reread.Error);
    }
    if (gridhold::ProgressSerializer::Write(*reread.Progress) != kept) {
        gridhold::fuzz::Fail("a kept progress changed when written and read back");
    }
    return 0;
}
