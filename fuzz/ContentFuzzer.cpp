// One kind of content file: the input replaces a file of that kind in a copy of the shipped data,
// and the data is loaded as the game loads it at start. Whatever the file holds, loading reports
// problems and refuses the content, or gives content the game can start from; it never crashes.
//
// GRIDHOLD_FUZZ_FILES lists the kind's files, comma-separated; with more than one, the input's
// first byte picks the file the rest replaces.

#include "FuzzTarget.h"
#include "ScratchData.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/Bootstrap.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> KindFiles()
{
    std::vector<std::string> files;
    const std::string list = GRIDHOLD_FUZZ_FILES;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        files.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return files;
}

std::unique_ptr<gridhold::fuzz::ScratchData> data;
std::vector<std::string> files;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridhold::engine::Log::SetConsoleEnabled(false);
    data = std::make_unique<gridhold::fuzz::ScratchData>();
    files = KindFiles();
    std::atexit([] { data.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    std::string_view text = gridhold::fuzz::AsText(bytes, size);
    std::size_t chosen = 0;
    if (files.size() > 1) {
        if (text.empty()) {
            return 0;
        }
        chosen = static_cast<unsigned char>(text.front()) % files.size();
        text.remove_prefix(1);
    }
    data->Write(files[chosen], text);
    const gridhold::ContentLoadResult loaded = gridhold::ContentLoader::Load(data->Path());
    if ((loaded.Content == nullptr) == loaded.Problems.empty()) {
        gridhold::fuzz::Fail("content was refused without a problem, or kept with one");
    }
    if (loaded.Content != nullptr) {
        // What the game does first with content it accepted.
        loaded.Content->CreateBootstrap().InitGameSettings();
    }
    return 0;
}
